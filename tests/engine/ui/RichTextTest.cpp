/*
 * Checks how marked-up text is split into styled characters and icons, and how broken UTF-8 is
 * read. The parser fills a list of elements, and Describe writes that list back as one string, so
 * a table can pair each input with a readable result. Text that is not a valid known tag has to
 * come through unchanged.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/ui/RichText.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// The elements written back: characters as UTF-8, icons as [N], and a run of elements with
// one style as {colour size|...}.
std::string Describe(const std::vector<RichTextElement>& elements) {
  std::string out;
  std::string style;
  for (const RichTextElement& e : elements) {
    // The colour is written without its alpha, so "#ff8000aa" in the table reads back as
    // "#FF8000". A dash means that no colour was set.
    const std::string s = fmt::format("{} {}", e.hasColor ? e.color.ToHex(false) : "-", e.size);
    // The style text is never empty, so the first element opens a group. Later ones open a new
    // group only when the style differs.
    if (s != style) {
      if (!style.empty()) out += "}";
      out += "{" + s + "|";
      style = s;
    }
    if (e.sprite >= 0) {
      out += fmt::format("[{}]", e.sprite);
      continue;
    }
    const char32_t c = e.character;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // Two bytes for codes from 0x80 to 0x7FF: U+00E9 gives 0xC3 and 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  // Closes the last group. An empty list never opened one and gives an empty string.
  if (!style.empty()) out += "}";
  return out;
}

}  // namespace

TEST(RichTextTest, TagsStyleTheTextAfterThemAndUnknownTagsStayAsText) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The base size is 20. Relative sizes count from the size in force: +4 gives 24, and -10 inside
  // it gives 14, not 10.
  const Case cases[] = {
      {"plain", "{- 20|plain}"},
      {"<color=#FF0000>red</color> x", "{#FF0000 20|red}{- 20| x}"},
      {"<color=#ff8000aa>a", "{#FF8000 20|a}"},
      {"<color=#F00>a</color>", "{#FF0000 20|a}"},
      {"<COLOR=red>a</Color>", "{#FF0000 20|a}"},
      {"<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
       "{#FF0000 20|a}{#00FF00 20|b}{#FF0000 20|c}{- 20|d}"},
      // Closing tags end their own kind, whatever order they come in.
      {"<color=#FFFFFF><size=40>9</color></size>!", "{#FFFFFF 40|9}{- 20|!}"},
      {"<size=50%>a</size><size=+4>b<size=-10>c", "{- 10|a}{- 24|b}{- 14|c}"},
      {"<sprite=0> coins", "{- 20|[0] coins}"},
      {"<size=30><sprite=12></size>", "{- 30|[12]}"},
      {"a<br>b", "{- 20|a\nb}"},
      {"</color>x</size>", "{- 20|x}"},
      {"<b>bold</b>", "{- 20|<b>bold</b>}"},
      {"<color=#GG0000>x", "{- 20|<color=#GG0000>x}"},
      {"<size=big>x", "{- 20|<size=big>x}"},
      {"<sprite=-1>", "{- 20|<sprite=-1>}"},
      {"<color=#FF0000", "{- 20|<color=#FF0000}"},
      {"a < b > c", "{- 20|a < b > c}"},
      {"<<color=#FF0000>x", "{- 20|<}{#FF0000 20|x}"},
      {"<size=12>ACHETER", "{- 12|ACHETER}"},
      {"Été à Noël «ça»", "{- 20|Été à Noël «ça»}"},
  };
  // One parser and one list serve all cases, so a style or element left over from one text would
  // show up in the next.
  RichTextParser parser;
  std::vector<RichTextElement> out;
  for (const Case& c : cases) {
    parser.Parse(c.text, 20, true, out);
    EXPECT_EQ(Describe(out), c.expected) << "text: " << c.text;
  }
}

TEST(RichTextTest, PlainLabelsKeepEveryCharacter) {
  RichTextParser parser;
  std::vector<RichTextElement> out;
  parser.Parse("<color=#FF0000>x", 20, false, out);
  EXPECT_EQ(Describe(out), "{- 20|<color=#FF0000>x}");
}

TEST(RichTextTest, BadUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes all hex digits that follow, and the b would
  // become part of it.
  const std::string text = "a\xC3" "b\xE2\x82" "\xFF";
  size_t at = 0;
  std::u32string decoded;
  while (at < text.size()) decoded += NextCodePoint(text, at);
  // A cut-off sequence gives one replacement character, however many of its bytes were there, and
  // the b after the lone 0xC3 is kept.
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  at = 0;
  // Decoded naively, these two bytes would give 0x2F, a slash, which UTF-8 allows only as a single
  // byte.
  const std::string overlong = "\xC0\xAF";
  EXPECT_EQ(NextCodePoint(overlong, at), 0xFFFDu);
}
