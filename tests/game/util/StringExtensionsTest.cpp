/*
 * Pins down the text helpers by example: lenient number parsing, booleans, version weights, code
 * point escapes, camel case spacing and byte encodings. The helpers are called as static functions
 * on literal input, with no fixture, so a case can be read on its own. Non-ASCII text is spelled
 * as UTF-8 byte escapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/util/StringExtensions.h"

using Vorlaine::TextHelpers::StringExtensions;

namespace {

TEST(LenientNumbers, ReadEmptyTextAsZeroAndPercentagesAsFractions) {
  EXPECT_EQ(StringExtensions::ToInt(""), 0);
  EXPECT_EQ(StringExtensions::ToFloat(""), 0.0f);
  EXPECT_EQ(StringExtensions::ToDouble(""), 0.0);
  EXPECT_EQ(StringExtensions::ToDecimal(""), 0);
  EXPECT_FLOAT_EQ(StringExtensions::ToFloat("50%"), 0.5f);
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("12.5%"), 0.125);
  // 12.5 / 100 is 0.125, an exact binary fraction, so the decimal can be compared for equality.
  EXPECT_EQ(StringExtensions::ToDecimal("12.5%"), Vorlaine::Decimal(0.125));
}

TEST(LenientNumbers, UseCultureIndependentRules) {
  EXPECT_EQ(StringExtensions::ToInt(" -42 "), -42);
  EXPECT_EQ(StringExtensions::ToInt("+7"), 7);
  EXPECT_FLOAT_EQ(StringExtensions::ToFloat("1.5"), 1.5f);
  // The comma only groups digits and the point marks the decimals. ToInt refuses such a comma.
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("-1,234.5"), -1234.5);
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble(".5"), 0.5);
  EXPECT_DOUBLE_EQ(StringExtensions::ToDouble("2.5e3"), 2500);
  // Leaving float's range does not throw: too large becomes infinity, too small becomes zero.
  // ToInt and ToDecimal throw out_of_range for a number too large.
  EXPECT_TRUE(std::isinf(StringExtensions::ToFloat("1e60")));
  EXPECT_EQ(StringExtensions::ToFloat("1e-60"), 0.0f);
  EXPECT_TRUE(std::isinf(StringExtensions::ToDouble("-Infinity")));
  EXPECT_TRUE(std::isnan(StringExtensions::ToDouble("NaN")));
  EXPECT_EQ(StringExtensions::ToDecimal("79228162514264337593543950335"), 79228162514264337593543950335.0L);
}

TEST(LenientNumbers, RefuseMalformedText) {
  for (const char* bad : {"abc", " ", "1.5", "1,000", "12a", "--1", "+-1", "0x10"})
    EXPECT_THROW(StringExtensions::ToInt(bad), std::invalid_argument) << bad;
  // One past the largest 32-bit int: well formed, hence out_of_range and not invalid_argument.
  EXPECT_THROW(StringExtensions::ToInt("2147483648"), std::out_of_range);
  for (const char* bad : {"abc", " ", ",5", "1.2.3", "1e", "e5", ".", "1,5 x", "%"})
    EXPECT_THROW(StringExtensions::ToDouble(bad), std::invalid_argument) << bad;
  EXPECT_THROW(StringExtensions::ToDecimal("1e5"), std::invalid_argument);
  EXPECT_THROW(StringExtensions::ToDecimal("1e30"), std::invalid_argument);
  EXPECT_THROW(StringExtensions::ToDecimal("100000000000000000000000000000"), std::out_of_range);
  // A second percent sign has its own message, matched here in full, so rewording it breaks this
  // test.
  for (const char* bad : {"5%5%", "%5%", "5%%"})
    EXPECT_THAT([bad] { StringExtensions::ToFloat(bad); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Unexpected percentage string")));
}

// Letter case is ignored but spaces are not trimmed, unlike in ToInt.
TEST(LenientBooleans, AreFalseOnlyForFalse) {
  EXPECT_FALSE(StringExtensions::ToBool("False"));
  EXPECT_FALSE(StringExtensions::ToBool("FALSE"));
  EXPECT_TRUE(StringExtensions::ToBool("0"));
  EXPECT_TRUE(StringExtensions::ToBool(""));
  EXPECT_TRUE(StringExtensions::ToBool(" false"));
}

// "1.2.3" is 1 * 10000 + 2 * 100 + 3 = 10203. The last part weighs 1, so values compare sensibly
// only between versions with equally many parts. One empty or unreadable part makes the whole
// result 0.
TEST(VersionNumbers, WeighEachPartByAHundred) {
  const std::pair<const char*, int> cases[] = {{"1.2.3", 10203}, {"2.0", 200}, {"1.10", 110}, {"0.9", 9},
                                               {"1.a", 0},       {"", 0},       {"7", 7},       {"1..2", 0}};
  for (auto [text, value] : cases) EXPECT_EQ(StringExtensions::ToVersionInt(text), value) << text;
}

TEST(CodePointEscapes, BecomeTheirCharacters) {
  EXPECT_EQ(StringExtensions::UTF8ToUTF32("Star U+1F31F!"), "Star \xf0\x9f\x8c\x9f!");
  EXPECT_EQ(StringExtensions::UTF8ToUTF32("U+1F31FU+1F31F"), "\xf0\x9f\x8c\x9f\xf0\x9f\x8c\x9f");
  // Lower case "u+" and too few digits are not escapes, so they pass through without an error.
  EXPECT_EQ(StringExtensions::UTF8ToUTF32("lower u+1f31f and short U+1F3"), "lower u+1f31f and short U+1F3");
}

TEST(CodePointEscapes, ReturnTheTextUnchangedWhenOneCannotBeRead) {
  Engine::Log::Capture log;
  // A literal "U+" between two escapes stands alone and takes the next escape's "U+" as its digits.
  EXPECT_EQ(StringExtensions::UTF8ToUTF32("U+1F31FU+U+1F31F"), "U+1F31FU+U+1F31F");
  EXPECT_EQ(StringExtensions::UTF8ToUTF32("U+0D800"), "U+0D800");  // a surrogate is no character
  // One line for each failed conversion above; the capture has to exist before the first call.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].rfind("[String Extensions] Exception ", 0), 0u) << log.Lines()[1];
  EXPECT_NE(log.Lines()[1].find(" was raised during UTF32ization, returning original string instead"), std::string::npos);
}

// In a run of capitals the last one starts the next word when a small letter follows, so "XMLFile"
// splits before the F. The accented capital shows that characters are examined, not bytes.
TEST(CamelCase, GetsSpacesBeforeWords) {
  const std::pair<const char*, const char*> cases[] = {{"HelloWorld", "Hello World"},
                                                       {"XMLFile", "XML File"},
                                                       {"ABC", "ABC"},
                                                       {"already spaced", "already spaced"},
                                                       {"BGM_WarMachine", "BGM_ War Machine"},
                                                       {"\xc3\xa9t\xc3\xa9\xc3\x89t\xc3\xa9", "\xc3\xa9t\xc3\xa9 \xc3\x89t\xc3\xa9"}};
  for (auto [in, out] : cases) EXPECT_EQ(StringExtensions::AddSpacesBeforeCapitalLettes(in), out);
}

TEST(Encodings, RoundTrip) {
  const std::string text = "Vaisseau \xc3\xa9toile";
  std::vector<uint8_t> bytes = StringExtensions::ToBytes(text);
  EXPECT_EQ(bytes.size(), text.size());
  EXPECT_EQ(StringExtensions::FromBytes(bytes), text);
  const uint8_t broken[] = {'a', 0xC3, 'b', 0xFF};
  // 0xC3 opens a two-byte sequence that 'b' does not continue, and 0xFF never occurs in UTF-8:
  // each becomes U+FFFD, and 'b' survives. The literal is split because "b" would otherwise be
  // read as another hex digit.
  EXPECT_EQ(StringExtensions::FromBytes(broken), "a\xef\xbf\xbd" "b\xef\xbf\xbd");

  EXPECT_EQ(StringExtensions::ToBase64(StringExtensions::ToBytes("Man")), "TWFu");
  EXPECT_EQ(StringExtensions::ToBase64(StringExtensions::ToBytes("Ma")), "TWE=");
  struct Plain {
    int32_t a;
    float b;
  };
  Plain p = StringExtensions::Debinarise<Plain>(StringExtensions::Binarise(Plain{7, 2.5f}));
  EXPECT_EQ(p.a, 7);
  EXPECT_EQ(p.b, 2.5f);
  // Valid Base64, but it decodes to three bytes where Plain takes eight.
  EXPECT_THROW(StringExtensions::Debinarise<Plain>("TWFu"), std::invalid_argument);
  // Padding may stand only at the end.
  EXPECT_THROW(StringExtensions::FromBase64("TW=u"), std::invalid_argument);
}

}  // namespace
