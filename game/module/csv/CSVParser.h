#pragma once
// Reader of semicolon-separated tables. The format:
//   - lines end with "\n"; each line is trimmed of white space at both ends (so "\r" and
//     indentation vanish), white space inside a line stays part of its cells;
//   - trailing white space of the whole text goes first; empty lines are skipped but
//     still count for line numbers in messages;
//   - cells are separated by ";", with no quoting or escape; empty cells are allowed;
//   - every line has as many cells as the first, or the whole text is refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "game/module/csv/CSVFile.h"
#include "game/module/csv/CSVFileWithColumnHeaders.h"
#include "game/module/csv/CSVFileWithLineAndColumnHeaders.h"
#include "game/module/csv/CSVFileWithLineHeaders.h"
#include "game/module/csv/TextAsset.h"

namespace Vorlaine::Module::CSV {

// A line whose cell count differs from the first line's.
class CSVFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CSVParser {
 public:
  static constexpr std::string_view LINE_ENDING = "\n";
  static constexpr std::string_view FIELD_SEPARATOR = ";";

  CSVParser() = delete;

  static constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;

  // Nothing when no such file exists; nothing either, with a log line naming it, when the
  // path is a folder or a file that cannot be read (or is larger than MAX_FILE_BYTES).
  static std::optional<CSVFile> ParseCSVFile(const std::filesystem::path& path);
  static CSVFile ParseCSVFile(const TextAsset& asset);
  static CSVFileWithLineHeaders ParseCSVFileWithLineHeaders(const TextAsset& asset);
  static CSVFileWithColumnHeaders ParseCSVFileWithColumnHeaders(const TextAsset& asset);
  static CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(const TextAsset& asset);

  static std::vector<CSVRow> RawParseCSVString(std::string_view data);
  static std::vector<CSVRow> RawParseCSVFile(const TextAsset& asset);
};

}  // namespace Vorlaine::Module::CSV
