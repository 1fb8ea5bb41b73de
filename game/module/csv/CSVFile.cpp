/*
 * Turns a line and a column index into a cell in two checked steps: first the row, then the cell
 * within it. The column is checked against that row's own length, not against the first line's.
 */
#include "game/module/csv/CSVFile.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vorlaine::Module::CSV {

const CSVEntry& CSVFile::operator()(size_t line, size_t column) const { return Cell(Row(line), column); }

const CSVRow& CSVFile::Row(size_t line) const {
  if (line >= m_RawValues.size())
    throw std::out_of_range(fmt::format("[CSV] line {} is outside the table ({} lines)", line, m_RawValues.size()));
  return m_RawValues[line];
}

const CSVEntry& CSVFile::Cell(const CSVRow& row, size_t column) {
  if (column >= row.size())
    throw std::out_of_range(fmt::format("[CSV] column {} is outside the table ({} columns)", column, row.size()));
  return row[column];
}

}  // namespace Vorlaine::Module::CSV
