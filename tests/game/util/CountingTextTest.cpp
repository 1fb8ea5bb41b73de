/*
 * Drives a component that animates a number in a text label, one scene frame at a time, and checks
 * the formatter behind it. Setting or counting a value formats it, wraps it and writes it to a
 * text on the same object; later frames move a running count towards its target. The number format
 * is shared static state, so the tests set it to English first and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/util/CountingText.h"
#include "game/util/NumberFormat.h"
#include "support/SceneFixture.h"

using namespace Engine;
using Vorlaine::TextHelpers::CountingText;
using Vorlaine::TextHelpers::FormatUpToDecimals;
using Vorlaine::TextHelpers::NumberFormat;

class CountingTextTest : public SceneFixture {
 protected:
  void SetUp() override {
    NumberFormat::SetCurrent(NumberFormat::English());
    GameObject& o = scene.CreateObject("Counter");
    label = &o.AddComponent<UI::Text>();
    // The counter is never handed the label; it finds the text component on its own object.
    counter = &o.AddComponent<CountingText>();
  }
  void TearDown() override { NumberFormat::SetCurrent(NumberFormat::English()); }
  const std::string& Shown() const { return label->GetText(); }

  UI::Text* label = nullptr;
  CountingText* counter = nullptr;
};

TEST_F(CountingTextTest, ACountShowsItsStartExactlyThenEachFrameThenItsEnd) {
  scene.Frame(0.25f);  // the count advances by the frame time of the frame it runs in
  counter->CountFromTo(0, 100, 1);
  // Taken before another frame runs, so the start value must be written by CountFromTo itself.
  std::vector<std::string> shown{Shown()};
  for (int i = 0; i < 5; ++i) {
    scene.Frame(0.25f);
    // Recording only changes makes the fifth frame harmless: the count of 25 per frame ends after
    // four, and a further entry would appear only if the text moved beyond 100.
    if (shown.back() != Shown()) shown.push_back(Shown());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "25", "50", "75", "100"}));
  EXPECT_DOUBLE_EQ(counter->Value(), 100);
}

TEST_F(CountingTextTest, CountToContinuesFromTheValueReachedAndReplacesTheRunningCount) {
  scene.Frame(0.25f);
  counter->SetValue(10);
  counter->CountTo(50, 1);
  // A quarter of the way from 10 to 50 is 10 + 40 * 0.25 = 20.
  scene.Frame(0.25f);
  EXPECT_EQ(Shown(), "20");
  counter->CountTo(0, 0.5f);  // from 20, replacing the count to 50
  scene.Frame(0.25f);
  EXPECT_EQ(Shown(), "10");
  // One more frame already reaches 0; the others show that neither the finished count nor the
  // replaced one writes to the label again.
  for (int i = 0; i < 4; ++i) scene.Frame(0.25f);
  EXPECT_EQ(Shown(), "0");
  counter->CountFromTo(5, 7, 0);
  EXPECT_EQ(Shown(), "7") << "no duration shows the target at once";
}

TEST_F(CountingTextTest, CountToWithoutAValueLogsAndDoesNothing) {
  Log::Capture capture;
  // A count needs a value to start from. Without one, the label stays untouched and Value throws,
  // so code that is unsure has to ask HasValue first.
  counter->CountTo(100, 1);
  EXPECT_TRUE(capture.Contains("[CountingText] No value set. Set a value first or use CountFromTo"));
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(counter->HasValue());
  EXPECT_THROW(counter->Value(), std::logic_error);
}

TEST_F(CountingTextTest, PrefixSuffixAndModifierWrapTheNumber) {
  counter->m_Prefix = "x";
  counter->m_Suffix = " pts";
  counter->SetValue(3);
  EXPECT_EQ(Shown(), "x3 pts");
  // The modifier receives the text with prefix and suffix already attached, so the colour tags
  // enclose all of it.
  counter->SetStringModifier([](const std::string& s) { return "<color=#FFD23C>" + s + "</color>"; });
  counter->SetValue(4);
  EXPECT_EQ(Shown(), "<color=#FFD23C>x4 pts</color>");
}

TEST_F(CountingTextTest, HugeMoneyModeAbbreviates) {
  counter->m_HugeMoneyMode = true;
  counter->m_DecimalCount = 2;
  counter->SetValue(1234567);
  EXPECT_EQ(Shown(), "1.23M");
  counter->SetValue(999.9);
  // Below 1000 there is no suffix, and the decimal count is ignored: 999.9 is floored to 999
  // instead of showing 999.90.
  EXPECT_EQ(Shown(), "999");
}

TEST_F(CountingTextTest, ARichTextLabelIsPreferredToAPlainOne) {
  GameObject& o = scene.CreateObject("Both");
  auto& plain = o.AddComponent<UI::Text>();
  // The plain label is added first, so picking the first text on the object would fail here.
  plain.SetRichText(false);
  auto& rich = o.AddComponent<UI::Text>();
  auto& c = o.AddComponent<CountingText>();
  c.SetValue(8);
  EXPECT_EQ(rich.GetText(), "8");
  EXPECT_EQ(plain.GetText(), "");

  GameObject& p = scene.CreateObject("PlainOnly");
  auto& only = p.AddComponent<UI::Text>();
  // With no rich label present, the plain one is used rather than none.
  only.SetRichText(false);
  p.AddComponent<CountingText>().SetValue(9);
  EXPECT_EQ(only.GetText(), "9");
}

TEST(CountingTextFormat, ShowsUpToTheDecimalsWithoutTrailingZerosRoundingHalvesAway) {
  NumberFormat::SetCurrent(NumberFormat::English());
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // The halves here, such as 0.125 and 2.5, are exact in binary, so they really test the tie rule.
  // Rounding can carry, as 999.96 becomes 1000, and a result of zero loses its minus sign. A count
  // of -1 acts like 0, and 1e20 shows that values beyond 64-bit integers must work.
  const Case cases[] = {
      {1234.5, 0, "1235"}, {12.5, 2, "12.5"},  {3, 2, "3"},          {0.125, 2, "0.13"}, {2.5, 0, "3"},
      {-2.5, 0, "-3"},     {0.004, 2, "0"},    {-0.004, 2, "0"},     {0.006, 2, "0.01"}, {999.96, 1, "1000"},
      {1e20, 0, "100000000000000000000"}, {1234567.891, 2, "1234567.89"}, {0.5, 0, "1"},  {7, -1, "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatUpToDecimals(c.value, c.decimals), c.text) << c.value;
  NumberFormat::SetCurrent(NumberFormat::French());
  EXPECT_EQ(FormatUpToDecimals(12.5, 2), "12,5");
  EXPECT_EQ(FormatUpToDecimals(1234.75, 1), "1234,8") << "no group separators";
  // There is no fixture here to restore the shared format, so later tests depend on this line.
  NumberFormat::SetCurrent(NumberFormat::English());
}
