/*
 * Converts text to numbers, bytes, Base64 and code points, and back where needed. Real numbers
 * pass through ParseLenient, which handles empty text and percentages, and then ParseReal, which
 * checks the syntax itself and leaves only a cleaned digit string to std::from_chars. Malformed
 * numbers throw std::invalid_argument, whereas ToVersionInt and UTF8ToUTF32 catch failures and
 * return 0 or the original text. Apart from a letter locale that is built once, the functions
 * share no state.
 */
#include "game/util/StringExtensions.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>

#include "engine/core/Log.h"
#include "game/util/Utf8.h"

namespace Vorlaine::TextHelpers {
namespace {

// The white space the culture-independent number rules skip at both ends.
std::string_view TrimNumberWhiteSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

[[noreturn]] void ThrowMalformed(std::string_view value, std::string_view kind) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", value, kind));
}

// Only `a` is folded, and only its ASCII letters, so `b` must be passed in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

// Parses a real with sign, "," between digits of the whole part, "." and (if allowed) an
// exponent. Values beyond the type become infinities or zeros, as a float would.
template <class R>
R ParseReal(std::string_view value, bool allowExponent, std::string_view kind) {
  std::string_view text = TrimNumberWhiteSpace(value);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only the float and double parsers accept these words. A sign before "nan" is accepted and has
  // no effect.
  if (allowExponent) {
    if (EqualsIgnoringCase(text, "infinity")) return negative ? -std::numeric_limits<R>::infinity() : std::numeric_limits<R>::infinity();
    if (EqualsIgnoringCase(text, "nan")) return std::numeric_limits<R>::quiet_NaN();
  }
  // Collects the number without sign and commas, which std::from_chars would not take: "-1,234.5"
  // becomes "1234.5". The counters beside it serve the overflow decision further down.
  std::string clean;
  size_t i = 0;
  int wholeDigits = 0, fractionDigits = 0, leadingZeros = 0;
  bool significant = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      clean += c;
      ++wholeDigits;
      if (c != '0') significant = true;
      if (!significant) ++leadingZeros;
    } else if (c == ',' && wholeDigits > 0) {
      // Commas are dropped wherever they follow a digit, without checking group sizes, so "1,2,3"
      // reads as 123, while ",5" is malformed.
      continue;
    } else {
      break;
    }
  }
  int fractionZeros = 0;
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      clean += text[i];
      ++fractionDigits;
      if (text[i] != '0') significant = true;
      if (!significant) ++fractionZeros;
    }
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  if (wholeDigits + fractionDigits == 0) ThrowMalformed(value, kind);
  long exponent = 0;
  if (allowExponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t start = i;
    clean += 'e';
    // The sign goes into the cleaned text, but `digits` starts after it, because std::from_chars
    // rejects a leading '+'; the exponent gets its sign back below.
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    size_t digits = i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) clean += text[i];
    if (i == digits) ThrowMalformed(value, kind);
    // An exponent too long for a long becomes half its maximum, which leaves room to add the digit
    // counts without overflow.
    if (std::from_chars(text.data() + digits, text.data() + i, exponent).ec != std::errc())
      exponent = std::numeric_limits<long>::max() / 2;
    if (text[start + 1] == '-') exponent = -exponent;
  }
  // Anything left over, such as the end of "12abc", makes the whole text malformed.
  if (i != text.size()) ThrowMalformed(value, kind);

  R result{};
  auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), result);
  // The error does not tell too large from too small, and the result is left unset. "1e400" gives
  // 1 - 0 - 1 + 400 = 400 and becomes infinity; "0.001e-400" gives -400 - 2 - 1 = -403 and becomes
  // 0.
  if (error == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the position of the first significant digit.
    long magnitude = wholeDigits - leadingZeros > 0 ? wholeDigits - leadingZeros - 1 + exponent : exponent - fractionZeros - 1;
    result = magnitude > 0 ? std::numeric_limits<R>::infinity() : R(0);
  } else if (error != std::errc()) {
    ThrowMalformed(value, kind);
  }
  return negative ? -result : result;
}

// Percentages ("50%" -> 0.5) and the empty text (0) around a real parser.
template <class R, class Parse>
R ParseLenient(std::string_view value, Parse parse) {
  // Only truly empty text counts as 0; text made of blanks reaches the parser and throws.
  if (value.empty()) return R(0);
  if (value.back() == '%') {
    // The sign must be the very last character and occur once. Blanks before it are trimmed by the
    // parser, so "50 %" works, but "50% " is malformed.
    if (value.find('%') != value.size() - 1) throw std::invalid_argument("Unexpected percentage string");
    return parse(value.substr(0, value.size() - 1)) / R(100);
  }
  return parse(value);
}

const std::locale& LetterLocale() {
  // Looking up a locale by name throws where it is not installed, so the attempt is made once and
  // its outcome kept.
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();  // ASCII letters only
    }
  }();
  return locale;
}

bool IsUpper(char32_t c) { return std::isupper(static_cast<wchar_t>(c), LetterLocale()); }
bool IsLower(char32_t c) { return std::islower(static_cast<wchar_t>(c), LetterLocale()); }

// A character's position is its 6-bit value; encoding indexes this string and decoding searches
// it.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

int32_t StringExtensions::ToInt(std::string_view value) {
  if (value.empty()) return 0;
  std::string_view text = TrimNumberWhiteSpace(value);
  size_t firstDigit = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
  // Requires a digit right after the optional sign. Without this, "+-5" would lose its '+' below
  // and parse as -5.
  if (text.size() <= firstDigit || text[firstDigit] < '0' || text[firstDigit] > '9') ThrowMalformed(value, "a whole number");
  if (text.front() == '+') text.remove_prefix(1);  // the parser below takes only "-"
  int32_t result = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
  // Reported as a range error only if the digits reach the end of the text; "99999999999x" counts
  // as malformed.
  if (error == std::errc::result_out_of_range && end == text.data() + text.size())
    throw std::out_of_range(fmt::format("\"{}\" is outside the range of a 32-bit integer", value));
  if (error != std::errc() || end != text.data() + text.size()) ThrowMalformed(value, "a whole number");
  return result;
}

float StringExtensions::ToFloat(std::string_view value) {
  return ParseLenient<float>(value, [](std::string_view v) { return ParseReal<float>(v, true, "a number"); });
}

double StringExtensions::ToDouble(std::string_view value) {
  return ParseLenient<double>(value, [](std::string_view v) { return ParseReal<double>(v, true, "a number"); });
}

Decimal StringExtensions::ToDecimal(std::string_view value) {
  return ParseLenient<Decimal>(value, [](std::string_view v) {
    // Exponents, "infinity" and "nan" are rejected here. For a percentage the range check applies
    // to the number before it is divided by 100.
    Decimal d = ParseReal<Decimal>(v, false, "a decimal number");
    // The range of a 96-bit decimal.
    if (std::fabs(d) > 79228162514264337593543950335.0L)
      throw std::out_of_range(fmt::format("\"{}\" is outside the range of a decimal", v));
    return d;
  });
}

// Everything but "false" in any letter case is true, including empty text and "0".
bool StringExtensions::ToBool(std::string_view value) { return !EqualsIgnoringCase(value, "false"); }

int32_t StringExtensions::ToVersionInt(std::string_view version) {
  if (version.empty()) return 0;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t dot = version.find('.', start);
    parts.push_back(version.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // Each part weighs 100 times the next: "1.2.3" gives 10000 + 200 + 3 = 10203. Weights count from
  // the last part, so "1.2" gives 102, and results compare sensibly only between versions with
  // equally many parts.
  uint32_t sum = 0;  // wraps like the 32-bit sum it stands for
  for (size_t i = 0; i < parts.size(); ++i) {
    // ToInt would read an empty part as 0, so "1..2" or a trailing dot is caught here and voids
    // the whole version.
    if (parts[i].empty()) return 0;
    int32_t part;
    try {
      part = ToInt(parts[i]);
    } catch (const std::exception&) {
      return 0;
    }
    float weight = std::pow(100.0f, static_cast<float>(parts.size() - 1 - i));
    // From six parts on the first weight, 100^5, exceeds int32_t, and converting it directly would
    // be undefined.
    auto truncated = weight >= 2147483648.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(weight);
    sum += static_cast<uint32_t>(part) * static_cast<uint32_t>(truncated);
  }
  return static_cast<int32_t>(sum);
}

std::vector<uint8_t> StringExtensions::ToBytes(std::string_view str) { return {str.begin(), str.end()}; }

std::string StringExtensions::FromBytes(std::span<const uint8_t> bytes) {
  std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string text;
  text.reserve(raw.size());
  // Decodes and re-encodes one code point at a time instead of copying the bytes; Next moves `at`
  // forward.
  for (size_t at = 0; at < raw.size();) Utf8::Append(text, Utf8::Next(raw, at));
  return text;
}

std::string StringExtensions::UTF8ToUTF32(std::string_view str) {
  try {
    // Split around every "U+" followed by five uppercase hex digits, keeping the matched
    // pieces and dropping empty ones.
    std::vector<std::string_view> pieces;
    auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); };
    size_t textStart = 0;
    // A match needs seven characters, so shorter forms such as "U+00E9" at the end stay plain
    // text. "Hi U+1F600!" splits into "Hi ", "U+", "1F600" and "!".
    for (size_t i = 0; i + 7 <= str.size();) {
      bool match = str[i] == 'U' && str[i + 1] == '+';
      for (size_t k = 2; match && k < 7; ++k) match = isHex(str[i + k]);
      if (!match) {
        ++i;
        continue;
      }
      if (i > textStart) pieces.push_back(str.substr(textStart, i - textStart));
      pieces.push_back(str.substr(i, 2));
      pieces.push_back(str.substr(i + 2, 5));
      i += 7;
      textStart = i;
    }
    if (textStart < str.size()) pieces.push_back(str.substr(textStart));

    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Plain text that is exactly "U+" looks like a marker too. The checks below then throw, and
      // the caller gets the original string back.
      if (pieces[i] != "U+") {
        result += pieces[i];
        continue;
      }
      if (i + 1 >= pieces.size()) throw std::out_of_range("no code point follows \"U+\"");
      std::string_view hex = pieces[++i];
      uint32_t code = 0;
      auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
      if (error != std::errc() || end != hex.data() + hex.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal code point", hex));
      // Five hex digits cannot pass the upper limit, but they can name a surrogate, as in
      // "U+0D800", which has no UTF-8 form.
      if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw std::out_of_range(fmt::format("U+{:X} is not a valid code point", code));
      Utf8::Append(result, code);
    }
    return result;
  } catch (const std::exception& e) {
    Engine::Log::Warning("String Extensions", "Exception {} was raised during UTF32ization, returning original string instead",
                         e.what());
    return std::string(str);
  }
}

std::string StringExtensions::AddSpacesBeforeCapitalLettes(std::string_view str) {
  // Decoded up front because the split rule looks at both neighbours: "MyHTTPServer" becomes "My
  // HTTP Server".
  std::vector<char32_t> letters;
  for (size_t at = 0; at < str.size();) letters.push_back(Utf8::Next(str, at));
  std::string result;
  for (size_t i = 0; i < letters.size(); ++i) {
    // An uppercase letter after a lowercase one, or (not first) before a lowercase one.
    bool split = i > 0 && IsUpper(letters[i]) &&
                 (IsLower(letters[i - 1]) || (i + 1 < letters.size() && IsLower(letters[i + 1])));
    if (split) result += ' ';
    Utf8::Append(result, letters[i]);
  }
  return result;
}

std::string StringExtensions::ToBase64(std::span<const uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // Three bytes fill 24 bits, read back as four 6-bit digits. A missing byte counts as zero bits
    // and its digit is written as '=': the single byte 77 gives "TQ==".
    uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    text += kBase64[(chunk >> 18) & 63];
    text += kBase64[(chunk >> 12) & 63];
    text += i + 1 < bytes.size() ? kBase64[(chunk >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kBase64[chunk & 63] : '=';
  }
  return text;
}

std::vector<uint8_t> StringExtensions::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t chunk = 0;
    int padding = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      size_t digit = kBase64.find(c);
      // Padding is allowed only in the last two places of the final group. Its zero digit keeps
      // the shifts aligned, and a normal digit after it throws.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++padding;
        digit = 0;
      } else if (digit == std::string_view::npos || padding > 0) {
        throw std::invalid_argument(fmt::format("'{}' is not a Base64 digit here", c));
      }
      chunk = (chunk << 6) | static_cast<uint32_t>(digit);
    }
    bytes.push_back(static_cast<uint8_t>(chunk >> 16));
    // Each '=' stands for one byte less: "TQ==" yields 77 alone. Leftover low bits are ignored, so
    // "TR==" yields the same.
    if (padding < 2) bytes.push_back(static_cast<uint8_t>(chunk >> 8));
    if (padding < 1) bytes.push_back(static_cast<uint8_t>(chunk));
  }
  return bytes;
}

}  // namespace Vorlaine::TextHelpers
