#pragma once
// A table whose first column names its lines (the first line included): cells by line
// name and by column index counted after the name.
#include <map>

#include "game/module/csv/CSVFile.h"

namespace Vorlaine::Module::CSV {

class CSVFileWithLineHeaders : public CSVFile {
 public:
  // Throws std::out_of_range for an empty table, std::invalid_argument for a repeated name.
  explicit CSVFileWithLineHeaders(std::vector<CSVRow> rawValues);

  size_t ColumnCount() const override { return m_RawValues[0].size() - 1; }

  using CSVFile::operator();
  const CSVEntry& operator()(std::string_view lineName, size_t column) const;
  std::vector<std::string> GetLineHeaders() const;

 protected:
  std::map<std::string, CSVRow, std::less<>> m_Values;
};

}  // namespace Vorlaine::Module::CSV
