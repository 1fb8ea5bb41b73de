/*
 * Decodes, encodes and trims UTF-8 text. Next is the one decoder: it moves a byte offset forward,
 * and both trims are loops over it, so they cut only at code point boundaries. Append is the way
 * back, from code point to bytes. No state is kept between calls; the caller owns the offset and
 * the output string.
 */
#include "game/util/Utf8.h"

namespace Vorlaine::TextHelpers::Utf8 {

// `at` must be below text.size(), as the lead byte is read unchecked. The offset moves at least
// one byte on, even for bad input, so loops over it end.
char32_t Next(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  int length;
  char32_t code;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out: they could only spell ASCII in two bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F;
    // E0 80 to E0 9F would spell a code below 0x800, which fits in two bytes.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    // F4 90 and up would pass U+10FFFF.
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    if (at >= text.size()) return kReplacement;
    unsigned char b = byte(at);
    // The offending byte is not consumed, so it is read next as a lead: E2 82 41 gives U+FFFD,
    // then 'A'.
    if (b < (i == 1 ? low : 0x80) || b > (i == 1 ? high : 0xBF)) return kReplacement;
    code = (code << 6) | (b & 0x3F);
    ++at;
  }
  return code;
}

// The code point is not checked, so a surrogate or a value past U+10FFFF would give invalid UTF-8.
// U+20AC becomes E2 82 AC.
void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Walks from the front, because Next only decodes forwards. Text of white space alone leaves `end`
// at 0 and gives an empty view.
std::string_view TrimEnd(std::string_view text) {
  size_t end = 0;  // end of the last code point that is not white space
  for (size_t at = 0; at < text.size();) {
    if (!IsWhiteSpace(Next(text, at))) end = at;
  }
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t at = start;
    if (!IsWhiteSpace(Next(text, at))) break;
    start = at;
  }
  return TrimEnd(text.substr(start));
}

}  // namespace Vorlaine::TextHelpers::Utf8
