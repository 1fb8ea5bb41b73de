// The three header views, built from the raw rows of a table.
#include <fmt/format.h>

#include <stdexcept>

#include "game/module/csv/CSVFileWithColumnHeaders.h"
#include "game/module/csv/CSVFileWithLineAndColumnHeaders.h"
#include "game/module/csv/CSVFileWithLineHeaders.h"

namespace Vorlaine::Module::CSV {
namespace {

// Called in the base class initialisers below, so an empty table throws before a constructor body
// reads m_RawValues[0]. `view` only completes the message.
std::vector<CSVRow> RequireLines(std::vector<CSVRow> rows, std::string_view view) {
  if (rows.empty()) throw std::out_of_range(fmt::format("[CSV] an empty table has no {}", view));
  return rows;
}

[[noreturn]] void ThrowRepeatedLine(std::string_view name) {
  throw std::invalid_argument(fmt::format("[CSV] the line name \"{}\" is used twice", name));
}

// Column name -> entry of `row`, from position `first` on; the rightmost of a repeated name wins.
std::map<std::string, CSVEntry, std::less<>> ByColumnName(const CSVRow& names, const CSVRow& row, size_t first) {
  std::map<std::string, CSVEntry, std::less<>> cells;
  // Names and cells pair up by position, so `row` needs at least as many cells as `names`. Names
  // a;b;a over cells 1;2;3 give a = 3 and b = 2 when `first` is 0.
  for (size_t i = first; i < names.size(); ++i) cells[names[i].StringValue] = row[i];
  return cells;
}

// Returns a reference into `map`, so the map must outlive the result. The maps here compare with
// std::less<>, which lets a string_view be looked up without building a std::string.
template <class Map>
const auto& Find(const Map& map, std::string_view name, std::string_view what) {
  auto it = map.find(name);
  if (it == map.end()) throw std::out_of_range(fmt::format("[CSV] the table has no {} named \"{}\"", what, name));
  return it->second;
}

std::vector<std::string> Texts(const CSVRow& row, size_t first) {
  std::vector<std::string> texts;
  for (size_t i = first; i < row.size(); ++i) texts.push_back(row[i].StringValue);
  return texts;
}

}  // namespace

// m_RawValues keeps the name cells, so the inherited lookup by two indices still counts the name
// as column 0, while the lookup by line name does not.
CSVFileWithLineHeaders::CSVFileWithLineHeaders(std::vector<CSVRow> rawValues)
    : CSVFile(RequireLines(std::move(rawValues), "line headers")) {
  for (const CSVRow& row : m_RawValues) {
    // The stored row drops its name: for hp;10;20, column 1 is 20. On a repeated name emplace
    // leaves the earlier row in place and reports added as false.
    auto [it, added] = m_Values.emplace(row[0].StringValue, CSVRow(row.begin() + 1, row.end()));
    if (!added) ThrowRepeatedLine(row[0].StringValue);
  }
}

const CSVEntry& CSVFileWithLineHeaders::operator()(std::string_view lineName, size_t column) const {
  return Cell(Find(m_Values, lineName, "line"), column);
}

std::vector<std::string> CSVFileWithLineHeaders::GetLineHeaders() const {
  std::vector<std::string> names;
  // Read from the raw rows to keep the table's order; m_Values is sorted by name.
  for (const CSVRow& row : m_RawValues) names.push_back(row[0].StringValue);
  return names;
}

CSVFileWithColumnHeaders::CSVFileWithColumnHeaders(std::vector<CSVRow> rawValues)
    : CSVFile(RequireLines(std::move(rawValues), "column headers")) {
  for (size_t line = 1; line < m_RawValues.size(); ++line) m_Values.push_back(ByColumnName(m_RawValues[0], m_RawValues[line], 0));
}

const CSVEntry& CSVFileWithColumnHeaders::operator()(size_t line, std::string_view columnName) const {
  // `line` counts data lines here, whereas the inherited lookup by two indices counts the line of
  // names as 0.
  if (line >= m_Values.size())
    throw std::out_of_range(fmt::format("[CSV] data line {} is outside the table ({} data lines)", line, m_Values.size()));
  return Find(m_Values[line], columnName, "column");
}

std::vector<std::string> CSVFileWithColumnHeaders::GetColumnHeaders() const { return Texts(m_RawValues[0], 0); }

std::vector<CSVEntry> CSVFileWithColumnHeaders::GetColumn(std::string_view columnName) const {
  std::vector<CSVEntry> column;
  // With no data line the name must still be a header.
  if (m_Values.empty()) Find(ByColumnName(m_RawValues[0], m_RawValues[0], 0), columnName, "column");
  // The entries are copied, so the result does not depend on the table's lifetime. An unknown name
  // throws at the first data line.
  for (const auto& line : m_Values) column.push_back(Find(line, columnName, "column"));
  return column;
}

CSVFileWithLineAndColumnHeaders::CSVFileWithLineAndColumnHeaders(std::vector<CSVRow> rawValues)
    : CSVFile(RequireLines(std::move(rawValues), "line and column headers")) {
  for (size_t line = 1; line < m_RawValues.size(); ++line) {
    const CSVRow& row = m_RawValues[line];
    // Starting at column 1 leaves the line's own name out of its cells, and the corner cell out of
    // the column names.
    auto [it, added] = m_Values.emplace(row[0].StringValue, ByColumnName(m_RawValues[0], row, 1));
    if (!added) ThrowRepeatedLine(row[0].StringValue);
  }
}

const CSVEntry& CSVFileWithLineAndColumnHeaders::operator()(std::string_view lineName, std::string_view columnName) const {
  // The line is resolved first, so when both names are unknown the exception names the line.
  return Find(Find(m_Values, lineName, "line"), columnName, "column");
}

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetLineHeaders() const {
  std::vector<std::string> names;
  for (size_t line = 1; line < m_RawValues.size(); ++line) names.push_back(m_RawValues[line][0].StringValue);
  return names;
}

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetColumnHeaders() const { return Texts(m_RawValues[0], 1); }

}  // namespace Vorlaine::Module::CSV
