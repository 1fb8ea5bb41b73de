/*
 * Splits control path text into a device layout and either a control path or a usage, and provides
 * the case-insensitive comparison and wildcard match for such names. Parse clears its output
 * first, then checks from left to right and stops at the first error, so a failed parse can leave
 * some fields filled.
 */
#include "engine/input/ControlPath.h"

#include <cctype>

#include "engine/input/InputControl.h"

namespace Engine {
namespace {

// The cast matters: tolower is undefined for negative char values other than EOF.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool ControlPath::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool ControlPath::Glob(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern[0] == '*') {
    // Try every split of the star within the current segment.
    for (size_t i = 0;; ++i) {
      if (Glob(pattern.substr(1), text.substr(i))) return true;
      if (i >= text.size() || text[i] == '/') return false;
    }
  }
  return !text.empty() && Lower(pattern[0]) == Lower(text[0]) && Glob(pattern.substr(1), text.substr(1));
}

bool ControlPath::Parse(std::string_view text, ControlPath& out, std::string& error) {
  out = ControlPath{};
  if (text.empty()) {
    error = "the path is empty";
    return false;
  }
  size_t rest = 0;
  if (text[0] == '*') {
    out.layout = "*";
    rest = 1;
  } else if (text[0] == '<') {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) {
      error = "the device layout has no closing '>'";
      return false;
    }
    out.layout = std::string(text.substr(1, close - 1));
    if (out.layout.empty()) {
      error = "the device layout is empty";
      return false;
    }
    // For "<Gamepad>/leftStick/x" close is 8, the layout is "Gamepad" and rest is 9, the index of
    // the first '/'.
    rest = close + 1;
  } else {
    error = "a path starts with '<Layout>' or '*'";
    return false;
  }
  if (rest >= text.size() || text[rest] != '/' || rest + 1 >= text.size()) {
    error = "no control follows the device";
    return false;
  }
  const std::string_view control = text.substr(rest + 1);
  if (control.front() == '{') {
    // At least three characters are needed, which rules out "{}" and a lone brace.
    if (control.back() != '}' || control.size() < 3) {
      error = "a usage is written '{Name}'";
      return false;
    }
    out.usageName = std::string(control.substr(1, control.size() - 2));
    out.usage = ControlUsage::FromName(out.usageName);
    // Zero means that the name has no usage bit.
    if (!out.usage) {
      error = "unknown usage '" + out.usageName + "'";
      return false;
    }
    return true;
  }
  if (control.back() == '/' || control.find("//") != std::string_view::npos) {
    error = "an empty control name";
    return false;
  }
  out.control = std::string(control);
  return true;
}

}  // namespace Engine
