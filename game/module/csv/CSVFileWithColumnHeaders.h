#pragma once
// A table whose first line names its columns: cells by data line index (0 is the line
// after the names) and column name. A repeated column name keeps its rightmost column.
#include <map>

#include "game/module/csv/CSVFile.h"

namespace Vorlaine::Module::CSV {

class CSVFileWithColumnHeaders : public CSVFile {
 public:
  // Throws std::out_of_range for an empty table.
  explicit CSVFileWithColumnHeaders(std::vector<CSVRow> rawValues);

  size_t LineCount() const override { return m_RawValues.size() - 1; }

  using CSVFile::operator();
  const CSVEntry& operator()(size_t line, std::string_view columnName) const;
  std::vector<std::string> GetColumnHeaders() const;
  // The column's entry of every data line, in order.
  std::vector<CSVEntry> GetColumn(std::string_view columnName) const;

 protected:
  std::vector<std::map<std::string, CSVEntry, std::less<>>> m_Values;
};

}  // namespace Vorlaine::Module::CSV
