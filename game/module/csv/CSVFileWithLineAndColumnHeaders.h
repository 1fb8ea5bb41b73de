#pragma once
// A table named both ways: the first line names the columns (its first cell is the
// corner), the first column names the lines.
#include <map>

#include "game/module/csv/CSVFile.h"

namespace Vorlaine::Module::CSV {

class CSVFileWithLineAndColumnHeaders : public CSVFile {
 public:
  // Throws std::out_of_range for an empty table, std::invalid_argument for a repeated
  // line name; a repeated column name keeps its rightmost column.
  explicit CSVFileWithLineAndColumnHeaders(std::vector<CSVRow> rawValues);

  size_t LineCount() const override { return m_RawValues.size() - 1; }
  size_t ColumnCount() const override { return m_RawValues[0].size() - 1; }

  using CSVFile::operator();
  const CSVEntry& operator()(std::string_view lineName, std::string_view columnName) const;
  std::vector<std::string> GetLineHeaders() const;
  std::vector<std::string> GetColumnHeaders() const;

 protected:
  std::map<std::string, std::map<std::string, CSVEntry, std::less<>>, std::less<>> m_Values;
};

}  // namespace Vorlaine::Module::CSV
