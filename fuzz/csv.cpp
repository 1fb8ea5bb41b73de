// The table reader: any text is a table or a clear refusal, a table answers every lookup
// inside its bounds, and each cell reads as every kind of value or clearly refuses to.
#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/module/csv/CSVParser.h"

using namespace Vorlaine::Module::CSV;

namespace {

// The two refusals the table and its cells may give: a malformed value or a name used twice
// (invalid argument), a number too large or a view of an empty table (out of range). Any
// other failure, or one in a lookup inside the table's bounds, stops the run.
template <class Make>
auto Refusable(Make make) -> std::optional<decltype(make())> {
  try {
    return make();
  } catch (const std::out_of_range&) {
  } catch (const std::invalid_argument&) {
  }
  return std::nullopt;
}

void Read(const CSVEntry& cell) {
  Refusable([&] { return cell.IntValue(); });
  Refusable([&] { return cell.FloatValue(); });
  Refusable([&] { return cell.DoubleValue(); });
  Refusable([&] { return cell.DecimalValue(); });
  Refusable([&] { return cell.BoolValue(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TextAsset asset{"fuzz.csv", std::string(Fuzz::Text(data, size))};
  std::optional<CSVFile> plain;
  try {
    plain = CSVParser::ParseCSVFile(asset);
  } catch (const CSVFormatError&) {
    return 0;
  }
  for (size_t line = 0; line < plain->LineCount(); ++line)
    for (size_t column = 0; column < plain->ColumnCount(); ++column) Read((*plain)(line, column));

  if (auto named = Refusable([&] { return CSVParser::ParseCSVFileWithLineHeaders(asset); }))
    for (const std::string& name : named->GetLineHeaders())
      for (size_t column = 0; column < named->ColumnCount(); ++column) Read((*named)(name, column));
  if (auto named = Refusable([&] { return CSVParser::ParseCSVFileWithColumnHeaders(asset); }))
    for (const std::string& name : named->GetColumnHeaders())
      for (size_t line = 0; line < named->LineCount(); ++line) Read((*named)(line, name));
  if (auto named = Refusable([&] { return CSVParser::ParseCSVFileWithLineAndColumnHeaders(asset); }))
    for (const std::string& line : named->GetLineHeaders())
      for (const std::string& column : named->GetColumnHeaders()) Read((*named)(line, column));
  return 0;
}
