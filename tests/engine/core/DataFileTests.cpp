// The reader every data file goes through: whatever the text, a DataError naming the file
// and the field, never a crash, a wrapped number or a silent default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/DataFile.h"
#include "engine/core/JsonFields.h"
#include "support/TempFolder.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Runs the read and returns its message, or "(accepted)" when nothing is thrown, so one string
// comparison covers both outcomes. Only DataError is caught: another exception type escapes and
// fails the test.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const DataError& e) {
    return e.what();
  }
  return "(accepted)";
}

// The name "f.json" stands in for a path and opens the expected messages.
std::string ParseError(const std::string& text) {
  return ErrorOf([&] { Json::Parse(text, "f.json"); });
}

// Builds lists inside lists with nothing in the innermost: Nested(2) is "[[]]".
std::string Nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// "[0][0]...": the path of the first element `depth` lists down.
std::string Path(int depth) {
  std::string path;
  for (int i = 0; i < depth; ++i) path += "[0]";
  return path;
}

TEST(JsonParse, RefusesWhatWouldCrashOrSlipThrough) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"syntax", "{\"a\": 1,\n \"b\": }", "f.json: line 2, column 7: syntax error while parsing value - unexpected '}'; "
                                           "expected '[', '{', or a literal"},
      {"cut short", "{\"a\": [1, 2", "f.json: line 1, column 12: syntax error while parsing array - unexpected end of "
                                     "input; expected ']'"},
      {"beyond a double", "{\"a\": 1,\n \"b\": -2e400}", "f.json: line 2, column 7: the number -2e400 is too large"},
      {"invalid UTF-8", "{\"a\": \"\xff\"}", "f.json: line 1, column 8: syntax error while parsing value - invalid string: "
                                            "ill-formed UTF-8 byte; last read: '\"\xff'"},
      {"given twice", R"({"a": [{"b": 1}, {"c": 1, "b": 2, "c": 3}]})", "f.json: a[1].c: given twice"},
      // The 33rd level is the first element of the 32nd.
      {"nested too deep", "{\"a\": " + Nested(33) + "}", "f.json: a" + Path(31) + ": nested deeper than 32 levels"},
      {"deep enough to overflow the stack", Nested(300000), "f.json: " + Path(32) + ": nested deeper than 32 levels"},
      {"32 levels", Nested(32), "(accepted)"},
      {"repeated names in separate objects", R"([{"a": 1}, {"a": 2}])", "(accepted)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.text), c.message) << c.what;
}

TEST(ReadDataFile, NamesTheFileThatIsNotThere) {
  const TempFolder temp("datafile");
  // Refers into temp, which has to live as long as dir is used.
  const std::filesystem::path& dir = temp.Path();
  std::filesystem::create_directories(dir / "folder.json");
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. It is 9 bytes long, one more than the limit of 8 used below.
  std::ofstream(dir / "big.json") << "[1, 2, 3]";
  struct Case {
    std::filesystem::path file;
    std::string message;
  };
  // A name ending in .json does not make a folder readable, and /dev/zero has no end, so reading
  // until the end would never finish; both are turned away by their kind.
  const Case cases[] = {
      {dir / "missing.json", (dir / "missing.json").string() + ": no such file"},
      {dir / "folder.json", (dir / "folder.json").string() + ": is a folder, not a file"},
      {"/dev/zero", "/dev/zero: is not a regular file"},
      {dir / "big.json", (dir / "big.json").string() + ": is larger than 8 bytes"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf([&] { ReadDataFile(c.file, 8); }), c.message);
  // The same file passes under the default limit and comes back unchanged, as text and not parsed.
  EXPECT_EQ(ReadDataFile(dir / "big.json"), "[1, 2, 3]");
  std::filesystem::remove_all(dir);
}

TEST(JsonDescribe, KeepsMessagesShort) {
  EXPECT_EQ(Json::Describe(json("fast")), "\"fast\"");
  // Long texts are cut to 40 bytes, and the dots go outside the closing quote to show that the cut
  // is not part of the value.
  EXPECT_EQ(Json::Describe(json(std::string(5000, 'x'))), "\"" + std::string(40, 'x') + "\"...");
  // Cut before a character, never inside one.
  EXPECT_EQ(Json::Describe(json(std::string(39, 'x') + "\xc3\xa9" + "y")), "\"" + std::string(39, 'x') + "\"...");
  // A list is described by its outer count alone, so deep nesting cannot lengthen the message.
  EXPECT_EQ(Json::Describe(json::parse(Nested(20))), "a list of 1 items");
  EXPECT_EQ(Json::Describe(json::object()), "an object");
  EXPECT_EQ(Json::Describe(json(2.5)), "2.5");
  EXPECT_EQ(Json::Describe(json(nullptr)), "null");
}

// Each read checks the value as the type the game keeps it in.
TEST(JsonFields, CheckKindAndRangeAsTheGameKeepsTheValue) {
  struct Case {
    const char* text;  // the value of field "v"
    std::function<void(Json::Fields&)> read;
    std::string message;
  };
  // The limits for a number are given where it is read. Float limits are compared with the value
  // after it becomes a float: 5.0000001 rounds to 5 and passes, while 1e-50 becomes 0 and is below
  // 0.02. The message still shows the number as written.
  const auto speed = [](Json::Fields& f) { f.Float("v", 1, 30); };
  const auto cooldown = [](Json::Fields& f) { f.Float("v", 0.02f, 5); };
  // Whole numbers are checked at full width before they become an int. Cut to 32 bits, 4294967297
  // would be 1 and -9223372036854775808 would be 0, and both would pass as 0..10.
  const auto count = [](Json::Fields& f) { f.Int("v", 0, 10); };
  // With the largest int as the limit, 2147483647 is accepted and the next number refused.
  const auto price = [](Json::Fields& f) { f.Int("v", 0, std::numeric_limits<int>::max()); };
  const auto name = [](Json::Fields& f) { f.Text("v", 10); };
  // Equal lower and upper counts ask for exactly that many, and the message then says "2 items"
  // rather than a range.
  const auto pair = [](Json::Fields& f) { f.Get("v").List(2, 2); };
  const auto flag = [](Json::Fields& f) { f.Bool("v"); };
  const Case cases[] = {
      {"3e38", speed, "f.json: thing.v: 3e+38 is outside 1..30"},
      {"\"fast\"", speed, "f.json: thing.v: expected a number, got \"fast\""},
      {"9", speed, "(accepted)"},
      {"1e-50", cooldown, "f.json: thing.v: 1e-50 is outside 0.02..5"},  // 0 once a float
      {"0.02", cooldown, "(accepted)"},
      {"5.0000001", cooldown, "(accepted)"},  // 5 once a float
      {"5.001", cooldown, "f.json: thing.v: 5.001 is outside 0.02..5"},
      {"0.9", [](Json::Fields& f) { f.Float("v", 0, 0.9f); }, "(accepted)"},  // 0.9 is a little above 0.9f
      {"1e39", speed, "f.json: thing.v: 1e+39 is outside 1..30"},  // beyond a float
      {"2.5", count, "f.json: thing.v: expected a whole number, got 2.5"},
      {"4294967297", count, "f.json: thing.v: 4294967297 is outside 0..10"},  // 1 once an int
      {"18446744073709551615", count, "f.json: thing.v: 18446744073709551615 is outside 0..10"},
      {"-9223372036854775808", count, "f.json: thing.v: -9223372036854775808 is outside 0..10"},
      {"-1", count, "f.json: thing.v: -1 is outside 0..10"},
      {"10", count, "(accepted)"},
      {"2147483648", price, "f.json: thing.v: 2147483648 is outside 0..2147483647"},
      {"2147483647", price, "(accepted)"},
      {"\"\"", name, "f.json: thing.v: is empty"},
      {"\"eleven char\"", name, "f.json: thing.v: is longer than 10 characters"},
      {"[[[]]]", name, "f.json: thing.v: expected a text, got a list of 1 items"},
      {"[1, 2, 3]", pair, "f.json: thing.v: expected 2 items, got 3"},
      {"1", flag, "f.json: thing.v: expected true or false, got 1"},
      {"null", flag, "f.json: thing.v: expected true or false, got null"},
  };
  for (const Case& c : cases) {
    // The value is placed inside an inner object so that the path "thing.v" in the message shows
    // both levels.
    const json doc = json::parse(std::string(R"({"thing": {"v": )") + c.text + "}}");
    EXPECT_EQ(ErrorOf([&] {
                // Built inside the lambda so that an error from opening the root or the inner
                // object is reported like one from the read itself.
                Json::Fields root(doc, "f.json");
                Json::Fields thing = root.Object("thing");
                c.read(thing);
              }),
              c.message)
        << c.text;
  }
}

TEST(JsonFields, RefuseMissingAndUnknownFieldsAndKeepDefaults) {
  const json doc = json::parse(R"({"speed": 9, "sped": 10, "list": [{"a": 1, "b": 2}]})");
  Json::Fields f(doc, "f.json");
  EXPECT_EQ(f.FloatOr("gain", 0.5f, 0, 1), 0.5f) << "an optional field keeps its default";
  EXPECT_EQ(ErrorOf([&] { f.Float("life", 1, 10); }), "f.json: life: missing");
  EXPECT_EQ(f.Float("speed", 1, 30), 9.0f);
  // A field counts as known once it has been read. Here "list" and "sped" are both unread, and
  // "list" is named first because nlohmann::json keeps object keys sorted.
  EXPECT_EQ(ErrorOf([&] { f.RejectUnknown(); }), "f.json: list: unknown field");
  // Fetching "list" marks it as read in f, while the entry keeps its own record: reading "a"
  // leaves "b" unknown there. That is why f complains about "sped" next.
  Json::Fields entry = f.Get("list").At(0).Object();
  entry.Int("a", 0, 5);
  EXPECT_EQ(ErrorOf([&] { entry.RejectUnknown(); }), "f.json: list[0].b: unknown field");
  EXPECT_EQ(ErrorOf([&] { f.RejectUnknown(); }), "f.json: sped: unknown field");
  // The constructor itself refuses a document that is not an object.
  EXPECT_EQ(ErrorOf([&] { Json::Fields(json::array(), "f.json"); }), "f.json: expected an object, got a list of 0 items");
}

}  // namespace
