/*
 * Cuts text into rows of cells and wraps them in the table type the caller asked for. All the
 * entry points go through RawParseCSVString, so they share one format and one CSVFormatError for
 * uneven lines. The overload taking a path turns only a missing file or a DataError into an empty
 * result; a format error still reaches its caller.
 */
#include "game/module/csv/CSVParser.h"

#include <fmt/format.h>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "game/util/Utf8.h"

namespace Vorlaine::Module::CSV {

using TextHelpers::Utf8::Trim;
using TextHelpers::Utf8::TrimEnd;

std::vector<CSVRow> CSVParser::RawParseCSVString(std::string_view data) {
  std::vector<CSVRow> rows;
  data = TrimEnd(data);
  if (data.empty()) return rows;
  size_t expected = 0;
  size_t lineNumber = 0;
  for (size_t start = 0; start <= data.size();) {
    size_t end = data.find(LINE_ENDING, start);
    if (end == std::string_view::npos) end = data.size();
    ++lineNumber;
    std::string_view line = Trim(data.substr(start, end - start));
    // For the last line `end` is data.size(), so this moves `start` past the size and ends the
    // loop.
    start = end + LINE_ENDING.size();
    if (line.empty()) continue;

    CSVRow row;
    for (size_t cell = 0;;) {
      size_t separator = line.find(FIELD_SEPARATOR, cell);
      // On the last cell `separator` is npos; the count is then far too large and substr cuts it
      // at the end of the line. So a;b; yields three cells, the last one empty.
      row.emplace_back(std::string(line.substr(cell, separator - cell)));
      if (separator == std::string_view::npos) break;
      cell = separator + FIELD_SEPARATOR.size();
    }
    // The first line that is not empty sets the width for the rest.
    if (rows.empty()) expected = row.size();
    if (row.size() != expected)
      throw CSVFormatError(fmt::format("Line {} has an inconsistent number of arguments (expected {} got {})", lineNumber,
                                       expected, row.size()));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CSVRow> CSVParser::RawParseCSVFile(const TextAsset& asset) { return RawParseCSVString(asset.text); }

std::optional<CSVFile> CSVParser::ParseCSVFile(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload does not throw; a check that fails counts as no file.
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  try {
    return CSVFile(RawParseCSVString(Engine::ReadDataFile(path, MAX_FILE_BYTES)));
  } catch (const Engine::DataError& e) {
    Engine::Log::Error("CSVParser", "{}; no table read", e.what());
    return std::nullopt;
  }
}

CSVFile CSVParser::ParseCSVFile(const TextAsset& asset) { return CSVFile(RawParseCSVFile(asset)); }

CSVFileWithLineHeaders CSVParser::ParseCSVFileWithLineHeaders(const TextAsset& asset) {
  return CSVFileWithLineHeaders(RawParseCSVFile(asset));
}

CSVFileWithColumnHeaders CSVParser::ParseCSVFileWithColumnHeaders(const TextAsset& asset) {
  return CSVFileWithColumnHeaders(RawParseCSVFile(asset));
}

CSVFileWithLineAndColumnHeaders CSVParser::ParseCSVFileWithLineAndColumnHeaders(const TextAsset& asset) {
  return CSVFileWithLineAndColumnHeaders(RawParseCSVFile(asset));
}

}  // namespace Vorlaine::Module::CSV
