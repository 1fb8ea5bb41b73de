/*
 * Defines a small enumeration and two structs, writes them to XML text and reads them back through
 * Engine::Xml, and checks both directions. Sample lists its fields once in XmlFields, with Point
 * nested inside it, so it covers numbers, text, an enumeration, lists and a struct within a
 * struct. The tests compare a literal document, a full round trip, a document with gaps, a table
 * of rejected texts and a value that cannot be written. Sample's initial values matter, because
 * the partial-document test relies on them to tell a field that was read from one that was left
 * alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/storage/XmlSerializer.h"

using Engine::Xml::XmlFormatError;

namespace {

enum class Mood : int32_t { CALM = 0, ANGRY = 1 };
// The position in this array is the enumerator's numeric value, so the names must stay in value
// order. The parameter has no name because its type alone selects the overload.
constexpr std::array<std::string_view, 2> XmlEnumNames(Mood) { return {"CALM", "ANGRY"}; }

struct Point {
  static constexpr const char* XmlName = "Point";
  float X = 0;
  double Y = 0;
  // Self deduces to a const or a plain Point, so one field list can serve both writing from a
  // const object and reading into a mutable one.
  template <class Self, class V>
  static void XmlFields(Self& self, V& visit) {
    visit("X", self.X);
    visit("Y", self.Y);
  }
};

struct Sample {
  static constexpr const char* XmlName = "Sample";
  // The non-zero defaults here and in Count are deliberate test data: "default" and 7 cannot be
  // mistaken for values that were merely cleared.
  std::string Name = "default";
  int32_t Count = 7;
  int64_t Big = 0;
  bool Flag = false;
  Mood Feeling = Mood::CALM;
  std::vector<int32_t> Numbers;
  // Starting with two entries lets a one-entry list show that reading replaces the old contents
  // rather than merging into them.
  std::vector<bool> Flags{false, false};
  std::vector<std::string> Words;
  Point Where;

  template <class Self, class V>
  static void XmlFields(Self& self, V& visit) {
    visit("Name", self.Name);
    visit("Count", self.Count);
    visit("Big", self.Big);
    visit("Flag", self.Flag);
    visit("Feeling", self.Feeling);
    visit("Numbers", self.Numbers);
    visit("Flags", self.Flags);
    visit("Words", self.Words);
    visit("Where", self.Where);
  }
  // Floating-point members are compared exactly, so the round trip passes only when the text
  // carries enough digits to restore the same value. A field added to Sample must be added here
  // too, or its loss would go unnoticed.
  bool operator==(const Sample& o) const {
    return Name == o.Name && Count == o.Count && Big == o.Big && Flag == o.Flag && Feeling == o.Feeling &&
           Numbers == o.Numbers && Flags == o.Flags && Words == o.Words && Where.X == o.Where.X && Where.Y == o.Where.Y;
  }
};

TEST(XmlSerializer, WritesTheStoredLayoutExactly) {
  Sample s;
  s.Name = "a<b & c>";
  s.Numbers = {3, -1};
  s.Flags = {true, false};
  s.Where = {1.5f, 1e20};
  // Whitespace and order count: two spaces per level, no newline after the closing tag, an empty
  // list as a self-closing element, and 1e20 written as 1E+20.
  EXPECT_EQ(Engine::Xml::Serialize(s),
            "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
            "<Sample xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
            "  <Name>a&lt;b &amp; c&gt;</Name>\n"
            "  <Count>7</Count>\n"
            "  <Big>0</Big>\n"
            "  <Flag>false</Flag>\n"
            "  <Feeling>CALM</Feeling>\n"
            "  <Numbers>\n"
            "    <int>3</int>\n"
            "    <int>-1</int>\n"
            "  </Numbers>\n"
            "  <Flags>\n"
            "    <boolean>true</boolean>\n"
            "    <boolean>false</boolean>\n"
            "  </Flags>\n"
            "  <Words />\n"
            "  <Where>\n"
            "    <X>1.5</X>\n"
            "    <Y>1E+20</Y>\n"
            "  </Where>\n"
            "</Sample>");
}

TEST(XmlSerializer, RoundTripsEveryKindOfField) {
  Sample s;
  s.Name = "";
  // The smallest 32-bit integer is built by subtraction because 2147483648 does not fit an int
  // before the minus sign is applied.
  s.Count = -2147483647 - 1;
  // This is 2 to the power 53 plus 1, which a double cannot hold. Parsing it through a double
  // would give 9007199254740992 and fail the comparison.
  s.Big = 9007199254740993;
  s.Flag = true;
  s.Feeling = Mood::ANGRY;
  s.Numbers = {5, 4, 3, 2, 1};
  s.Flags = {true};
  // The list holds an empty entry, which must survive as an entry, one with an inner space, and
  // one with two-byte UTF-8 characters.
  s.Words = {"", "two words", "\xc3\xa9t\xc3\xa9"};
  s.Where = {0.1f, -0.30000000000000004};
  EXPECT_EQ(Engine::Xml::Deserialize<Sample>(Engine::Xml::Serialize(s)), s);
}

TEST(XmlSerializer, ReadsPartialDocumentsKeepingDefaults) {
  // No declaration, other whitespace, an unknown element, a short sequence, fields out of order.
  Sample s = Engine::Xml::Deserialize<Sample>(
      "<Sample><Flags><boolean> true </boolean></Flags><Unknown>9</Unknown>"
      "<Count>\n 12 \n</Count><Flag>1</Flag></Sample>");
  EXPECT_EQ(s.Name, "default");
  EXPECT_EQ(s.Count, 12);
  EXPECT_TRUE(s.Flag);
  // The default of two false entries has become one true entry, and the spaces around the word
  // were ignored.
  EXPECT_EQ(s.Flags, std::vector<bool>{true});
  EXPECT_TRUE(s.Numbers.empty());
}

TEST(XmlSerializer, RefusesUnreadableTextWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // Each reason is a fragment to be found in the message. The path names the nested element, and
  // list positions count from one, so the bad second entry is int[2]. The value 2147483648 is one
  // above the 32-bit maximum.
  const Case cases[] = {
      {"<Sample><Count>7</Sample>", "malformed XML"},
      {"", "malformed XML"},
      {"<?xml version=\"1.0\"?>", "malformed XML"},
      {"<Other />", "root element is <Other>, expected <Sample>"},
      {"<Sample><Count>seven</Count></Sample>", "element <Sample/Count> holds \"seven\", which is not a 32-bit integer"},
      {"<Sample><Count>2147483648</Count></Sample>", "<Sample/Count>"},
      {"<Sample><Count>1.5</Count></Sample>", "<Sample/Count>"},
      {"<Sample><Count></Count></Sample>", "<Sample/Count>"},
      {"<Sample><Flag>yes</Flag></Sample>", "<Sample/Flag>"},
      {"<Sample><Feeling>HAPPY</Feeling></Sample>", "one of CALM, ANGRY"},
      {"<Sample><Numbers><int>1</int><int>x</int></Numbers></Sample>", "<Sample/Numbers/int[2]>"},
      {"<Sample><Where><X>inf</X></Where></Sample>", "<Sample/Where/X>"},
  };
  for (const Case& c : cases) {
    try {
      Engine::Xml::Deserialize<Sample>(c.text);
      // Reached when no exception was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const XmlFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.text << " -> " << e.what();
    }
  }
}

TEST(XmlSerializer, AnEnumerationValueWithoutANameIsNotWritten) {
  Sample s;
  // The cast is well defined because Mood has a fixed underlying type. Value 5 lies beyond the two
  // names, so there is no text to write for it.
  s.Feeling = static_cast<Mood>(5);
  EXPECT_THROW(Engine::Xml::Serialize(s), std::out_of_range);
}

}  // namespace
