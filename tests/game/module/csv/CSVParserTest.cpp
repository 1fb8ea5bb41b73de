/*
 * Pins down how semicolon-separated text becomes cells and how four kinds of table look those
 * cells up: by plain indices, by line header, by column header or by both. Most tests parse a
 * small text held in memory, and the same ship table goes through the three header views so that
 * their counts can be compared. Lookups of something absent are expected to throw
 * std::out_of_range, while a repeated line header is refused with std::invalid_argument. The last
 * tests read from disk, where a missing file gives no table and no log line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "game/module/csv/CSVParser.h"
#include "support/TempFolder.h"

using namespace Vorlaine::Module::CSV;
using testing::ElementsAre;

namespace {

// Reduces parsed rows to their raw strings, so that a whole result can be compared with a literal
// table in one expectation.
std::vector<std::vector<std::string>> Cells(const std::vector<CSVRow>& rows) {
  std::vector<std::vector<std::string>> texts;
  for (const CSVRow& row : rows) {
    texts.emplace_back();
    for (const CSVEntry& e : row) texts.back().push_back(e.StringValue);
  }
  return texts;
}

using Table = std::vector<std::vector<std::string>>;

TEST(RawParse, TrimsLinesButNotCells) {
  struct Case {
    const char* text;
    Table cells;
  };
  // Trimming works on the whole line: " x ; y " loses its outer spaces but keeps those next to the
  // separator. A trailing separator opens one more empty cell, and blank lines vanish. In the last
  // case the literal is split because the letter a would otherwise be read as a further hex digit
  // of \xa0.
  const Case cases[] = {
      {"a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
      {" x ; y ", {{"x ", " y"}}},
      {"a;", {{"a", ""}}},
      {"a;;b", {{"a", "", "b"}}},
      {"\n\n  a;b\t\n\n c;d \n \n", {{"a", "b"}, {"c", "d"}}},
      {"", {}},
      {" \r\n\t", {}},
      {"\xc2\xa0" "a\xe2\x80\x83", {{"a"}}},  // no-break and em spaces trim too
  };
  for (const Case& c : cases) EXPECT_EQ(Cells(CSVParser::RawParseCSVString(c.text)), c.cells) << c.text;
}

TEST(RawParse, RefusesALineOfAnotherWidthNamingIt) {
  EXPECT_THAT([] { CSVParser::RawParseCSVString("a;b\n\n\nc"); },
              testing::ThrowsMessage<CSVFormatError>(
                  testing::StrEq("Line 4 has an inconsistent number of arguments (expected 2 got 1)")));
  EXPECT_THAT([] { CSVParser::RawParseCSVString("\n a;b;c\nd;e;f\ng;h"); },
              testing::ThrowsMessage<CSVFormatError>(
                  testing::StrEq("Line 4 has an inconsistent number of arguments (expected 3 got 2)")));
}

TEST(Entries, ConvertLeniently) {
  // Conversion happens when a value is asked for, so one table can hold mixed kinds. A percent
  // sign divides by 100 and an empty cell reads as 0, but "yes" is a truth value and not a number,
  // so IntValue throws.
  CSVFile table = CSVParser::ParseCSVFile(TextAsset{"t", "12;50%;;FALSE;yes;2.5"});
  EXPECT_EQ(table(0, 0).IntValue(), 12);
  EXPECT_FLOAT_EQ(table(0, 1).FloatValue(), 0.5f);
  EXPECT_EQ(table(0, 2).IntValue(), 0);
  EXPECT_DOUBLE_EQ(table(0, 2).DoubleValue(), 0.0);
  EXPECT_FALSE(table(0, 3).BoolValue());
  EXPECT_TRUE(table(0, 4).BoolValue());
  EXPECT_EQ(table(0, 5).DecimalValue(), Vorlaine::Decimal(2.5));
  EXPECT_EQ(table(0, 5).ToString(), "2.5");
  EXPECT_THROW(table(0, 4).IntValue(), std::invalid_argument);
}

TEST(PlainTable, IndexesEveryLineAndCell) {
  CSVFile table = CSVParser::ParseCSVFile(TextAsset{"t", "a;b;c\nd;e;f"});
  EXPECT_EQ(table.LineCount(), 2u);
  EXPECT_EQ(table.ColumnCount(), 3u);
  EXPECT_EQ(table(1, 2).StringValue, "f");
  // Indices are zero-based with the line first, so 2 is the first line and 3 the first column out
  // of range here.
  EXPECT_THROW(table(2, 0), std::out_of_range);
  EXPECT_THROW(table(0, 3), std::out_of_range);
  CSVFile empty = CSVParser::ParseCSVFile(TextAsset{"t", ""});
  EXPECT_EQ(empty.LineCount(), 0u);
  EXPECT_EQ(empty.ColumnCount(), 0u);
}

// Three lines of three cells. The views take different parts as headers: by line it counts 3 x 2,
// by column 2 x 3, with both 2 x 2.
const TextAsset kShips{"ships", "Name;Speed;Lives\nVanilla;5;3\nDrifter;7;2\n"};

TEST(LineHeaders, NameEveryLineIncludingTheFirst) {
  CSVFileWithLineHeaders table = CSVParser::ParseCSVFileWithLineHeaders(kShips);
  EXPECT_EQ(table.LineCount(), 3u);
  EXPECT_EQ(table.ColumnCount(), 2u);
  EXPECT_THAT(table.GetLineHeaders(), ElementsAre("Name", "Vanilla", "Drifter"));
  // Header access leaves the header cell out, so column 0 is Speed here, whereas column 0 of the
  // plain indexer further down is the name.
  EXPECT_EQ(table("Drifter", 0).IntValue(), 7);
  EXPECT_EQ(table("Name", 1).StringValue, "Lives");
  EXPECT_EQ(table(1, 0).StringValue, "Vanilla");  // the plain indexer still sees every cell
  EXPECT_THROW(table("Mole", 0), std::out_of_range);
  EXPECT_THROW(table("Drifter", 2), std::out_of_range);
  // Two lines called "a" would make a lookup ambiguous, so parsing itself fails.
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineHeaders(TextAsset{"t", "a;1\na;2"}), std::invalid_argument);
}

TEST(ColumnHeaders, NameTheColumnsOfTheDataLines) {
  CSVFileWithColumnHeaders table = CSVParser::ParseCSVFileWithColumnHeaders(kShips);
  EXPECT_EQ(table.LineCount(), 2u);
  EXPECT_EQ(table.ColumnCount(), 3u);
  EXPECT_THAT(table.GetColumnHeaders(), ElementsAre("Name", "Speed", "Lives"));
  EXPECT_EQ(table(0, "Name").StringValue, "Vanilla");
  EXPECT_EQ(table(1, "Lives").IntValue(), 2);
  std::vector<CSVEntry> speeds = table.GetColumn("Speed");
  ASSERT_EQ(speeds.size(), 2u);
  EXPECT_EQ(speeds[1].IntValue(), 7);
  EXPECT_THROW(table(2, "Name"), std::out_of_range);
  EXPECT_THROW(table(0, "Colour"), std::out_of_range);
  EXPECT_THROW(table.GetColumn("Colour"), std::out_of_range);
}

// Unlike lines, columns may share a name: in "x;y;x" the later x replaces the earlier one, so (0,
// "x") gives 3 and not 1. A table with a header and no data is valid, and its known columns are
// empty.
TEST(ColumnHeaders, KeepTheRightmostOfARepeatedNameAndMayHaveNoData) {
  CSVFileWithColumnHeaders repeated = CSVParser::ParseCSVFileWithColumnHeaders(TextAsset{"t", "x;y;x\n1;2;3"});
  EXPECT_EQ(repeated(0, "x").IntValue(), 3);
  CSVFileWithColumnHeaders headerOnly = CSVParser::ParseCSVFileWithColumnHeaders(TextAsset{"t", "x;y"});
  EXPECT_EQ(headerOnly.LineCount(), 0u);
  EXPECT_TRUE(headerOnly.GetColumn("y").empty());
  EXPECT_THROW(headerOnly.GetColumn("z"), std::out_of_range);
}

TEST(BothHeaders, NameLinesAndColumnsButNotTheCorner) {
  CSVFileWithLineAndColumnHeaders table = CSVParser::ParseCSVFileWithLineAndColumnHeaders(kShips);
  EXPECT_EQ(table.LineCount(), 2u);
  EXPECT_EQ(table.ColumnCount(), 2u);
  EXPECT_THAT(table.GetLineHeaders(), ElementsAre("Vanilla", "Drifter"));
  EXPECT_THAT(table.GetColumnHeaders(), ElementsAre("Speed", "Lives"));
  EXPECT_EQ(table("Vanilla", "Speed").IntValue(), 5);
  // "Name" is the corner cell and belongs to neither set of headers, so it fails as a line and as
  // a column alike.
  EXPECT_THROW(table("Name", "Speed"), std::out_of_range);
  EXPECT_THROW(table("Vanilla", "Name"), std::out_of_range);
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineAndColumnHeaders(TextAsset{"t", "-;a\nx;1\nx;2"}), std::invalid_argument);
  CSVFileWithLineAndColumnHeaders repeated = CSVParser::ParseCSVFileWithLineAndColumnHeaders(TextAsset{"t", "-;a;a\nx;1;2"});
  EXPECT_EQ(repeated("x", "a").IntValue(), 2);
}

// The text trims down to no lines, which leaves nothing to take headers from. The plain table
// accepts the same emptiness and reports 0 lines.
TEST(HeaderViews, OfAnEmptyTableAreLookupErrors) {
  const TextAsset empty{"t", "  \n"};
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineHeaders(empty), std::out_of_range);
  EXPECT_THROW(CSVParser::ParseCSVFileWithColumnHeaders(empty), std::out_of_range);
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineAndColumnHeaders(empty), std::out_of_range);
}

TEST(TableFiles, AreReadFromAPathOrMissing) {
  const TempFolder temp("csv");
  const std::filesystem::path& folder = temp.Path();
  const std::filesystem::path file = folder / "t.csv";
  std::ofstream(file) << "a;b\r\n1;2\r\n";
  std::optional<CSVFile> table = CSVParser::ParseCSVFile(file);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->LineCount(), 2u);
  EXPECT_EQ((*table)(1, 1).IntValue(), 2);
  // Constructing the stream creates an empty file. It yields a table with 0 lines, which callers
  // can tell from the nullopt of a missing one.
  std::ofstream(folder / "empty.csv");
  EXPECT_EQ(CSVParser::ParseCSVFile(folder / "empty.csv")->LineCount(), 0u);
  {
    Engine::Log::Capture log;
    EXPECT_EQ(CSVParser::ParseCSVFile(folder / "none.csv"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty()) << "a missing table is no event";
  }
}

// A folder, or a file that cannot be read, gives no table either, and says so.
TEST(TableFiles, AFolderOrAnUnreadableFileGivesNoTableAndALogLine) {
  const TempFolder temp("csv");
  const std::filesystem::path& folder = temp.Path();
  const std::filesystem::path sub = folder / "tables.csv";
  std::filesystem::create_directories(sub);
  Engine::Log::SetQuiet(true);
  Engine::Log::Capture log;
  EXPECT_EQ(CSVParser::ParseCSVFile(sub), std::nullopt);
  // /dev/null exists but is neither a folder nor a regular file, so it takes a different refusal
  // from the folder above.
  EXPECT_EQ(CSVParser::ParseCSVFile("/dev/null"), std::nullopt);
  // Printing is switched back on before the first ASSERT, which could otherwise leave the test
  // with the log still quiet.
  Engine::Log::SetQuiet(false);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("[CSVParser] " + sub.string() + ": is a folder, not a file; no table read"));
  EXPECT_TRUE(log.Contains("[CSVParser] /dev/null: is not a regular file; no table read"));
}

}  // namespace
