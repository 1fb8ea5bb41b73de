/*
 * Checks Color's text form, HSV conversion and arithmetic. Hex parsing returns an empty optional
 * on malformed text, and formatting clamps each channel to a byte. Arithmetic, by contrast, leaves
 * channels outside 0 to 1 as they are. Approximate results go through MathExpect::ColorNear, while
 * results that must be exact use ==.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "tests/engine/math/MathExpect.h"

using namespace Engine;



TEST(Color, FromHexReadsBothForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Six digits imply alpha 1, eight give it explicitly, and both letter cases are accepted. For
  // example "1A2b3C" reads as the bytes 26, 43 and 60, each divided by 255.
  const Case cases[] = {
      {"#FF0000", Color::red},
      {"#00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"#FFFFFF", Color::white},
      {"#00000000", Color::clear},
      {"#1A2b3C", {26 / 255.0f, 43 / 255.0f, 60 / 255.0f, 1}},
  };
  for (const Case& c : cases) {
    const auto color = Color::FromHex(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    MathExpect::ColorNear(*color, c.expected);
  }
}

TEST(Color, FromHexRejectsMalformedText) {
  // Besides wrong lengths and a missing "#", the list holds spaces, signs and "0x", which number
  // parsers of the strtol kind would accept.
  for (const char* bad : {"", "#", "FF0000", "FF0000FF", "#FF000", "#FF00000", "#FF0000FF0", "#GG0000",
                          "# F0000", "#+F0000", "#0x0000", "#FF0000 ", " #FF0000", "#FF00-0", "#FFFFFFFFF"}) {
    EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(Color, ToHexRoundTripsAndClamps) {
  for (const char* text : {"#FF0000FF", "#00FF0080", "#1A2B3C4D", "#00000000"}) {
    EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
  }
  // 2 clamps to FF and -1 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80.
  EXPECT_EQ(Color(2, -1, 0.5f, 1).ToHex(), "#FF0080FF");
  EXPECT_EQ(Color::FromHex("#12345678")->ToHex(false), "#123456");
}

TEST(Color, HsvConversion) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn. For (0.2, 0.4, 0.3) the spread is 0.2, so saturation is 0.2
  // / 0.4 = 0.5 and hue is (2 + 0.1 / 0.2) / 6 = 5/12. Greys have no hue and report 0.
  const Case cases[] = {
      {Color::red, 0, 1, 1},           {Color::green, 1 / 3.0f, 1, 1}, {Color::blue, 2 / 3.0f, 1, 1},
      {Color::magenta, 5 / 6.0f, 1, 1}, {{1, 0.5f, 0}, 1 / 12.0f, 1, 1}, {Color::gray, 0, 0, 0.5f},
      {Color::black, 0, 0, 0},         {{0.2f, 0.4f, 0.3f}, 5 / 12.0f, 0.5f, 0.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgb.ToHex());
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    // Starts from the table and not from h, s and v, so errors in the two directions cannot cancel
    // out.
    MathExpect::ColorNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
  }
  MathExpect::ColorNear(Color::HSVToRGB(1, 1, 1), Color::red);  // hue wraps
  MathExpect::ColorNear(Color::HSVToRGB(-1 / 3.0f, 1, 1), Color::blue);
}

TEST(Color, ArithmeticAndLerp) {
  const Color a(0.2f, 0.4f, 0.6f, 1), b(1, 0, 0.5f, 0);
  MathExpect::ColorNear(a + b, {1.2f, 0.4f, 1.1f, 1});
  MathExpect::ColorNear(a - b, {-0.8f, 0.4f, 0.1f, 1});
  MathExpect::ColorNear(a * b, {0.2f, 0, 0.3f, 0});
  MathExpect::ColorNear(a * 2.0f, {0.4f, 0.8f, 1.2f, 2});
  MathExpect::ColorNear(0.5f * a, {0.1f, 0.2f, 0.3f, 0.5f});
  EXPECT_EQ(Color::Lerp(a, b, 2), b);
  EXPECT_EQ(Color::Lerp(a, b, -1), a);
  MathExpect::ColorNear(Color::Lerp(a, b, 0.5f), {0.6f, 0.2f, 0.55f, 0.5f});
  // Red runs on past b: 0.2 + 0.8 * 2 = 1.8; alpha becomes 1 - 2 = -1, unclamped.
  MathExpect::ColorNear(Color::LerpUnclamped(a, b, 2), {1.8f, -0.4f, 0.4f, -1});
  EXPECT_EQ(Color::red.WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
  EXPECT_NE(Color::red, Color::red.WithAlpha(0.99f));
  EXPECT_NEAR(Color::white.Grayscale(), 1.0f, 1e-6f);
  EXPECT_NEAR(Color(0, 1, 0).Grayscale(), 0.587f, 1e-6f);
  EXPECT_EQ(Color().a, 1.0f);
}
