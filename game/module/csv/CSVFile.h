#pragma once
// A table of cells by line and column index. Lookups outside the table throw
// std::out_of_range.
#include <string>
#include <string_view>
#include <vector>

#include "game/module/csv/CSVEntry.h"

namespace Vorlaine::Module::CSV {

using CSVRow = std::vector<CSVEntry>;

class CSVFile {
 public:
  explicit CSVFile(std::vector<CSVRow> rawValues) : m_RawValues(std::move(rawValues)) {}
  virtual ~CSVFile() = default;

  virtual size_t LineCount() const { return m_RawValues.size(); }
  // Cells of the first line (0 for an empty table).
  virtual size_t ColumnCount() const { return m_RawValues.empty() ? 0 : m_RawValues[0].size(); }

  const CSVEntry& operator()(size_t line, size_t column) const;
  const std::vector<CSVRow>& RawValues() const { return m_RawValues; }

 protected:
  // The row at `line`, or std::out_of_range naming what was asked.
  const CSVRow& Row(size_t line) const;
  static const CSVEntry& Cell(const CSVRow& row, size_t column);

  std::vector<CSVRow> m_RawValues;
};

}  // namespace Vorlaine::Module::CSV
