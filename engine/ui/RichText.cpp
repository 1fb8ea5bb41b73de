/*
 * Turns a label's marked-up UTF-8 string into a flat list of elements, each carrying the size and,
 * if a tag set one, the colour in force where it stands. Parse walks the text once and offers each
 * short run in angle brackets to TryTag, which changes the colour or size stack, adds an element,
 * or refuses. A refused run is read on from its '<' as plain characters through NextCodePoint.
 * Both stacks belong to the parser and start empty with each Parse, so a tag left open does not
 * carry over into the next text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <string>

namespace Engine::UI {
namespace {

constexpr size_t MAX_TAG_LENGTH = 64;

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Strips one pair of matching quotes. Mixed or lone quotes stay in place, and ParseFloat then
// refuses the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseFloat(std::string_view v, float& out) {
  if (v.empty()) return false;
  const char* end = v.data() + v.size();
  auto [p, ec] = std::from_chars(v.data(), end, out);
  // The number must use up the whole view: "12px" stops at 'p' and is refused.
  return ec == std::errc() && p == end;
}

bool ParseColor(std::string_view v, Color& out) {
  v = Unquote(v);
  if (!v.empty() && v.front() == '#' && (v.size() == 4 || v.size() == 5)) {
    // #RGB and #RGBA: each digit doubled.
    std::string wide = "#";
    for (size_t i = 1; i < v.size(); ++i) wide.append(2, v[i]);
    // The view now points into wide, so it must not outlive this block. "#f80" has become
    // "#ff8800".
    v = wide;
    if (auto c = Color::FromHex(v)) {
      out = *c;
      return true;
    }
    return false;
  }
  if (auto c = Color::FromHex(v)) {
    out = *c;
    return true;
  }
  static constexpr struct {
    const char* name;
    Color color;
  } NAMED[] = {{"white", {1, 1, 1}},       {"black", {0, 0, 0}},      {"red", {1, 0, 0}},
               {"green", {0, 1, 0}},       {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}},
               {"orange", {1, 0.5f, 0}},   {"purple", {0.63f, 0.13f, 0.94f}}};
  for (const auto& n : NAMED)
    if (EqualsNoCase(v, n.name)) {
      out = n.color;
      return true;
    }
  return false;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(at);
  int length = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++at;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
  } else {
    ++at;
    return 0xFFFD;
  }
  for (int i = 1; i < length; ++i) {
    if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) {
      at += i;  // the valid lead and continuation bytes so far make one bad sequence
      return 0xFFFD;
    }
    c = c << 6 | (byte(at + i) & 0x3F);
  }
  at += length;
  static constexpr char32_t MIN_FOR_LENGTH[5] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms, surrogates and values past the last code point read as U+FFFD, with the whole
  // sequence already consumed. C0 AF, for example, decodes to 0x2F, which is below the two-byte
  // minimum of 0x80.
  if (c < MIN_FOR_LENGTH[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

bool RichTextParser::TryTag(std::string_view tag, float baseSize, std::vector<RichTextElement>& out) {
  if (EqualsNoCase(tag, "/color")) {
    if (!m_Colors.empty()) m_Colors.pop_back();
    return true;
  }
  if (EqualsNoCase(tag, "/size")) {
    if (!m_Sizes.empty()) m_Sizes.pop_back();
    return true;
  }
  if (EqualsNoCase(tag, "br")) {
    RichTextElement e;
    e.character = U'\n';
    e.size = m_Sizes.empty() ? baseSize : m_Sizes.back();
    out.push_back(e);
    return true;
  }
  const size_t eq = tag.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = tag.substr(0, eq);
  const std::string_view value = tag.substr(eq + 1);
  if (EqualsNoCase(name, "color")) {
    Color c;
    if (!ParseColor(value, c)) return false;
    m_Colors.push_back(c);
    return true;
  }
  if (EqualsNoCase(name, "size")) {
    std::string_view v = Unquote(value);
    const float current = m_Sizes.empty() ? baseSize : m_Sizes.back();
    float n = 0;
    float size;
    if (!v.empty() && v.back() == '%') {
      if (!ParseFloat(v.substr(0, v.size() - 1), n)) return false;
      // A percentage scales the label's size, not that of the enclosing tag, while a signed value
      // adds to the current size. In a label of 20 inside a size of 40, 50% gives 10 and +4 gives
      // 44.
      size = baseSize * n / 100.0f;
    } else if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
      if (!ParseFloat(v.substr(1), n)) return false;
      size = current + (v.front() == '+' ? n : -n);
    } else {
      if (!ParseFloat(v, n)) return false;
      size = n;
    }
    // The negated test also refuses NaN, which from_chars can produce and which would pass a plain
    // "size <= 0" check.
    if (!(size > 0)) return false;
    m_Sizes.push_back(size);
    return true;
  }
  if (EqualsNoCase(name, "sprite")) {
    const std::string_view v = Unquote(value);
    int index = -1;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
    if (ec != std::errc() || p != v.data() + v.size() || index < 0) return false;
    RichTextElement e;
    e.sprite = index;
    e.size = m_Sizes.empty() ? baseSize : m_Sizes.back();
    if (!m_Colors.empty()) {
      e.hasColor = true;
      e.color = m_Colors.back();
    }
    out.push_back(e);
    return true;
  }
  return false;
}

void RichTextParser::Parse(std::string_view text, float baseSize, bool richText, std::vector<RichTextElement>& out) {
  out.clear();
  m_Colors.clear();
  m_Sizes.clear();
  size_t at = 0;
  while (at < text.size()) {
    if (richText && text[at] == '<') {
      const size_t close = text.find('>', at + 1);
      const size_t nextOpen = text.find('<', at + 1);
      // Another '<' before the '>' means the first was plain text, so a stray less-than sign
      // cannot swallow a real tag after it. TryTag touches neither the stacks nor the output when
      // it returns false, so falling through emits the '<' itself.
      if (close != std::string_view::npos && close - at - 1 <= MAX_TAG_LENGTH && (nextOpen == std::string_view::npos || nextOpen > close) &&
          TryTag(text.substr(at + 1, close - at - 1), baseSize, out)) {
        at = close + 1;
        continue;
      }
    }
    RichTextElement e;
    e.character = NextCodePoint(text, at);
    e.size = m_Sizes.empty() ? baseSize : m_Sizes.back();
    if (!m_Colors.empty()) {
      e.hasColor = true;
      e.color = m_Colors.back();
    }
    out.push_back(e);
  }
}

}  // namespace Engine::UI
