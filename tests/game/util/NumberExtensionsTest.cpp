/*
 * Pins down how numbers become text: money with symbols and separators, abbreviated large sums,
 * ordinals and Roman numerals, plus the arithmetic of remapping and powers. The money tests read
 * the shared current NumberFormat, which their fixture sets to English before each test and
 * restores after it. Much of the behaviour depends on the argument's type, so the literal suffixes
 * in the calls matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "game/util/NumberExtensions.h"
#include "game/util/NumberFormat.h"

using Vorlaine::TextHelpers::NumberExtensions;
using Vorlaine::TextHelpers::NumberFormat;
using Position = NumberExtensions::CurrencySymbolPosition;

namespace {

// Money texts follow the device locale; these tests pin it.
class WithLocale : public testing::Test {
 protected:
  void SetUp() override { NumberFormat::SetCurrent(NumberFormat::English()); }
  void TearDown() override { NumberFormat::SetCurrent(NumberFormat::English()); }
};

using MoneyText = WithLocale;

TEST_F(MoneyText, FloorsDoublesAndRoundsFloats) {
  EXPECT_EQ(NumberExtensions::ToMoneyString(1234.567, "$", 2, Position::NoSpaceBefore), "$1,234.56");
  // The same digits differ by overload: the double is floored to 2.99, while the float on the next
  // line is rounded to 3.00. Dropping an f therefore changes the expected text.
  EXPECT_EQ(NumberExtensions::ToMoneyString(2.999, "$", 2), "$2.99");
  EXPECT_EQ(NumberExtensions::ToMoneyString(2.999f, "$", 2), "$3.00");
  EXPECT_EQ(NumberExtensions::ToMoneyString(1234.9), "$1,234");
  EXPECT_EQ(NumberExtensions::ToMoneyString(12, "\u20ac", 0, Position::SpaceAfter), "12 \u20ac");
  // Flooring goes towards minus infinity, so -1.5 becomes -2, not -1. The minus sign stands before
  // the symbol.
  EXPECT_EQ(NumberExtensions::ToMoneyString(-1.5, "$", 0), "-$2");
  // Halves round away from zero in the float form; near-halves do not.
  EXPECT_EQ(NumberExtensions::ToMoneyString(0.125f, "$", 2), "$0.13");
  EXPECT_EQ(NumberExtensions::ToMoneyString(2.5f, "$", 0), "$3");
  EXPECT_EQ(NumberExtensions::ToMoneyString(0.3f, "$", 1), "$0.3");
  EXPECT_EQ(NumberExtensions::ToMoneyString(999.995f, "$", 2), "$999.99");  // the float is 999.994995...
  // Rounding happens before grouping, so the carry to 10000 still gets its separator.
  EXPECT_EQ(NumberExtensions::ToMoneyString(9999.5f, "$", 0), "$10,000");
}

TEST_F(MoneyText, PlacesTheSymbolAsAsked) {
  EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "$", 0, Position::NoSpaceBefore), "$12");
  EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "$", 0, Position::NoSpaceAfter), "12$");
  EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "$", 0, Position::SpaceBefore), "$ 12");
  EXPECT_EQ(NumberExtensions::ToMoneyString(12.0, "$", 0, Position::SpaceAfter), "12 $");
  EXPECT_EQ(NumberExtensions::ToMoneyString(1234567.0, "coins", 0, Position::SpaceAfter), "1,234,567 coins");
  // A position of 4 is none of those used above, and it has to throw rather than fall back to a
  // default placement.
  EXPECT_THROW(NumberExtensions::ToMoneyString(1.0, "$", 0, static_cast<Position>(4)), std::out_of_range);
}

TEST_F(MoneyText, FollowsTheLocaleSeparatorsAndNegativePattern) {
  NumberFormat::SetCurrent(NumberFormat::French());
  // The group separator is U+202F, a narrow no-break space, so an ordinary space in the expected
  // text would not match.
  EXPECT_EQ(NumberExtensions::ToMoneyString(1234.5, "\u20ac", 2, Position::SpaceAfter), "1\u202f234,50 \u20ac");
  EXPECT_EQ(NumberExtensions::ToMoneyString(-1234.5, "\u20ac", 2, Position::SpaceAfter), "-1\u202f234,50 \u20ac");
  // The region and encoding parts of the name do not stop it from giving the French decimal comma,
  // and the plain C locale gives a point.
  EXPECT_EQ(NumberFormat::FromLocaleName("fr_CA.UTF-8").DecimalSeparator, ",");
  EXPECT_EQ(NumberFormat::FromLocaleName("C").DecimalSeparator, ".");
}

TEST_F(MoneyText, ShowsNoSignOnZeroAndNamesNonNumbers) {
  // The sign is judged after rounding: -0.001 becomes zero at two decimals, so no minus is left.
  EXPECT_EQ(NumberExtensions::ToMoneyString(-0.001f, "$", 2), "$0.00");
  EXPECT_EQ(NumberExtensions::ToMoneyString(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(NumberExtensions::ToMoneyString(-std::numeric_limits<double>::infinity()), "-\u221e");
}

TEST(HugeMoneySuffixes, CountKMBTThenTwoLetters) {
  NumberExtensions::GenerateHugeMoneySuffixes();
  NumberExtensions::GenerateHugeMoneySuffixes();  // once only
  ASSERT_TRUE(NumberExtensions::HugeMoneySuffixesInitialized());
  const auto& s = NumberExtensions::HugeMoneySuffixes();
  // Keys are powers of ten in steps of three, from 3 to 306, which makes 306 / 3 = 102 entries.
  EXPECT_EQ(s.size(), 102u);
  EXPECT_EQ(s.at(3), "K");
  EXPECT_EQ(s.at(12), "T");
  EXPECT_EQ(s.at(15), "aa");
  EXPECT_EQ(s.at(18), "ab");
  EXPECT_EQ(s.at(90), "az");
  EXPECT_EQ(s.at(93), "ba");
  // Letter pairs start at 15 and count in base 26. For 306 the index is (306 - 15) / 3 = 97 = 3 *
  // 26 + 19, giving d and t.
  EXPECT_EQ(s.at(306), "dt");
}

using HugeMoneyText = WithLocale;

TEST_F(HugeMoneyText, AbbreviatesByThousands) {
  struct Case {
    double value;
    const char* text;
  };
  // Scaled values are floored, so 999999.999 stays 999.99K and never shows as 1000.00K. Values
  // under 1000 lose their decimals, and -5000 is written out with separators instead of being
  // shortened. The largest double, about 1.7977e308, still finds a suffix at 306.
  const Case cases[] = {{999.9, "999"},        {999.999, "999"},      {1000, "1.00K"},
                        {1234567, "1.23M"},    {999999.999, "999.99K"}, {2.5e12, "2.50T"},
                        {1e15, "1.00aa"},      {0, "0"},              {-5000, "-5,000"},
                        {std::numeric_limits<double>::max(), "179.76dt"}};
  for (const Case& c : cases) EXPECT_EQ(NumberExtensions::ToHugeMoneyString(c.value, 2), c.text) << c.value;
  EXPECT_EQ(NumberExtensions::ToHugeMoneyString(1234567, 0), "1M");
}

TEST(Ordinals, TakeTheirEnglishSuffix) {
  // 11, 12 and 13 take th in every hundred, so 111 differs from 101 and 21. The negative cases
  // take th whatever their last digit.
  const std::pair<int, const char*> cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},
                                                {11, "11th"},  {12, "12th"},   {13, "13th"}, {21, "21st"},
                                                {101, "101st"}, {111, "111th"}, {112, "112th"}, {122, "122nd"},
                                                {0, "0th"},    {-1, "-1th"},   {-22, "-22th"}};
  for (auto [value, text] : cases) EXPECT_EQ(NumberExtensions::ToOrdinalString(value), text);
}

TEST(RomanNumerals, AreGreedyAndSubtractive) {
  // Subtractive pairs count as symbols of their own: 1994 is 1000 + 900 + 90 + 4, hence M, CM, XC,
  // IV. Zero is accepted and gives an empty text.
  const std::pair<int, const char*> cases[] = {{0, ""},     {1, "I"},         {4, "IV"},        {9, "IX"},
                                                {14, "XIV"}, {40, "XL"},       {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
  for (auto [value, text] : cases) EXPECT_EQ(NumberExtensions::ToRoman(value), text);
  // These are the nearest values outside the accepted range. StrEq compares the whole message, so
  // any rewording in ToRoman must be repeated here.
  for (int bad : {-1, 4000})
    EXPECT_THAT([bad] { NumberExtensions::ToRoman(bad); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("insert value betwheen 1 and 3999")));
}

TEST(RemapAndPow, KeepTheirNumberTypes) {
  EXPECT_EQ(NumberExtensions::Remap(5, 0, 10, 0, 5), 2);  // 2.5, half to even
  EXPECT_EQ(NumberExtensions::Remap(3, 0, 2, 0, 1), 2);   // 1.5, half to even
  // Going up to 4 while 2.5 goes down to 2 rules out both truncation and rounding halves up.
  EXPECT_EQ(NumberExtensions::Remap(7, 0, 10, 0, 5), 4);  // 3.5
  EXPECT_FLOAT_EQ(NumberExtensions::Remap(5.0f, 0.0f, 10.0f, 0.0f, 5.0f), 2.5f);
  // A quarter of the output span of 2, added to its lower end, is -1 + 0.5 = -0.5.
  EXPECT_DOUBLE_EQ(NumberExtensions::Remap(0.25, 0.0, 1.0, -1.0, 1.0), -0.5);
  EXPECT_EQ(NumberExtensions::Remap(Vorlaine::Decimal(1), Vorlaine::Decimal(0), Vorlaine::Decimal(4), Vorlaine::Decimal(0), Vorlaine::Decimal(100)), Vorlaine::Decimal(25));
  EXPECT_EQ(NumberExtensions::Pow(10, 3), 1000);
  EXPECT_EQ(NumberExtensions::Pow(2, -1), 0);  // 0.5 truncated
  EXPECT_FLOAT_EQ(NumberExtensions::Pow(2.0f, 0.5f), 1.4142135f);
}

}  // namespace
