#pragma once
// UTF-8 walking for the text helpers: one code point at a time, invalid bytes read as
// U+FFFD (each maximal invalid piece once), never past the end.
#include <string>
#include <string_view>

namespace Vorlaine::TextHelpers::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `at`, advancing `at` past it.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& out, char32_t codePoint);
// The Unicode White_Space property.
bool IsWhiteSpace(char32_t c);
// Trims Unicode white space from both ends (or only the end).
std::string_view Trim(std::string_view text);
std::string_view TrimEnd(std::string_view text);

}  // namespace Vorlaine::TextHelpers::Utf8
