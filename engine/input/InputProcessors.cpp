/*
 * Parses processor lists such as "Invert,Scale(factor=2)" and applies them to input values. Text
 * is first split into names with key=value parameters, then each name is turned into a processor
 * with its parameters checked, so applying needs no error handling. Parsing stops at the first
 * problem, returns false and describes it in the error string. Values travel as 2D vectors
 * throughout, with a scalar held in x.
 */
#include "engine/input/InputProcessors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <glm/geometric.hpp>

#include "engine/input/ControlPath.h"

namespace Engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Rescales what lies between min and max to 0..1 and keeps the sign, so output does not jump at
// the edge: with 0.2 and 0.7, -0.45 gives -(0.25 / 0.5) = -0.5.
float AxisDeadzone(float v, float min, float max) {
  const float a = std::fabs(v);
  if (a < min) return 0;
  if (a > max) return v < 0 ? -1.0f : 1.0f;
  return (v < 0 ? -1.0f : 1.0f) * (a - min) / (max - min);
}

// Works on the length and keeps the direction: with min 0.4 and max 0.8, (0.3, 0.4) has length
// 0.5, scales to 0.25 and gives (0.15, 0.2).
glm::vec2 StickDeadzone(glm::vec2 v, float min, float max) {
  const float m = glm::length(v);
  // The second test prevents a division by zero for a centred stick when min is 0.
  if (m < min || m <= 0) return glm::vec2(0);
  const float scaled = m > max ? 1.0f : (m - min) / (max - min);
  return v / m * scaled;
}

// Leaves the output untouched when the text is not recognised.
bool ParseBool(std::string_view text, bool& out) {
  if (ControlPath::EqualsIgnoreCase(text, "true") || text == "1") return out = true, true;
  if (ControlPath::EqualsIgnoreCase(text, "false") || text == "0") return out = false, true;
  return false;
}

}  // namespace

// A missing key is not an error and leaves the output as the caller set it. With a repeated key
// each value is checked and the last one wins.
bool NamedParameters::Number(std::string_view key, float& out, std::string& error, float min, float max) const {
  for (const auto& [k, v] : parameters) {
    if (!ControlPath::EqualsIgnoreCase(k, key)) continue;
    char* end = nullptr;
    const std::string text(v);
    const double f = std::strtod(text.c_str(), &end);
    // The end check rejects trailing text such as "0.5x"; the finite check rejects "inf", "nan"
    // and numbers too large for a double.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(f)) {
      error = name + ": parameter '" + k + "' is not a number: '" + v + "'";
      return false;
    }
    if (f < min || f > max) {
      error = fmt::format("{}: parameter '{}' = {} is outside {}..{}", name, k, v, min, max);
      return false;
    }
    out = float(f);
  }
  return true;
}

// An empty list of known names refuses any parameter, which is how processors without parameters
// are checked.
bool NamedParameters::OnlyKnown(std::initializer_list<std::string_view> known, std::string& error) const {
  for (const auto& parameter : parameters) {
    const std::string& k = parameter.first;
    if (std::none_of(known.begin(), known.end(), [&](std::string_view n) { return ControlPath::EqualsIgnoreCase(n, k); })) {
      error = name + ": unknown parameter '" + k + "'";
      return false;
    }
  }
  return true;
}

// On failure the output still holds the entries read before the bad one. A trailing comma is
// accepted, while a leading or doubled one gives an empty name and fails.
bool ParseNamedList(std::string_view text, std::vector<NamedParameters>& out, std::string& error) {
  out.clear();
  text = Trim(text);
  while (!text.empty()) {
    NamedParameters item;
    const size_t open = text.find('(');
    const size_t comma = text.find(',');
    // The parenthesis belongs to this entry only if it comes before the next comma: in
    // "Invert,Scale(factor=2)" the comma is first, so Invert is read as a plain name.
    if (open != std::string_view::npos && (comma == std::string_view::npos || open < comma)) {
      const size_t close = text.find(')', open);
      if (close == std::string_view::npos) {
        error = "'" + std::string(text) + "' has no closing ')'";
        return false;
      }
      item.name = std::string(Trim(text.substr(0, open)));
      std::string_view params = text.substr(open + 1, close - open - 1);
      while (!Trim(params).empty()) {
        const size_t next = params.find(',');
        const std::string_view one = Trim(params.substr(0, next));
        const size_t eq = one.find('=');
        // An empty value passes here, as in "min="; the number and boolean readers refuse it
        // later.
        if (eq == std::string_view::npos || Trim(one.substr(0, eq)).empty()) {
          error = item.name + ": parameter '" + std::string(one) + "' is not written key=value";
          return false;
        }
        item.parameters.emplace_back(std::string(Trim(one.substr(0, eq))), std::string(Trim(one.substr(eq + 1))));
        if (next == std::string_view::npos) break;
        params.remove_prefix(next + 1);
      }
      text = Trim(text.substr(close + 1));
      if (!text.empty()) {
        if (text.front() != ',') {
          error = "expected ',' after " + item.name + "(...)";
          return false;
        }
        text = Trim(text.substr(1));
      }
    } else {
      item.name = std::string(Trim(text.substr(0, comma)));
      text = comma == std::string_view::npos ? std::string_view{} : Trim(text.substr(comma + 1));
    }
    if (item.name.empty()) {
      error = "an empty name in the list";
      return false;
    }
    out.push_back(std::move(item));
  }
  return true;
}

bool ParseProcessors(std::string_view text, InputProcessorList& out, std::string& error) {
  out.clear();
  std::vector<NamedParameters> items;
  if (!ParseNamedList(text, items, error)) return false;
  for (const NamedParameters& item : items) {
    InputProcessor p;
    const std::string& n = item.name;
    bool known = true;
    if (ControlPath::EqualsIgnoreCase(n, "AxisDeadzone") || ControlPath::EqualsIgnoreCase(n, "StickDeadzone")) {
      p.kind = ControlPath::EqualsIgnoreCase(n, "AxisDeadzone") ? InputProcessor::Kind::AxisDeadzone
                                                                 : InputProcessor::Kind::StickDeadzone;
      if (!item.OnlyKnown({"min", "max"}, error) || !item.Number("min", p.a, error, 0, 1) ||
          !item.Number("max", p.b, error, 0, 1))
        return false;
      if (p.a <= 0) p.a = InputProcessor::DEFAULT_DEADZONE_MIN;
      if (p.b <= 0) p.b = InputProcessor::DEFAULT_DEADZONE_MAX;
      // Compared after the defaults replace zeros, so the values tested are the ones used. Keeping
      // min below max also keeps the deadzone division away from zero.
      if (p.a >= p.b) {
        error = n + ": min must be below max";
        return false;
      }
    } else if (ControlPath::EqualsIgnoreCase(n, "Invert")) {
      p.kind = InputProcessor::Kind::Invert;
      if (!item.OnlyKnown({}, error)) return false;
    } else if (ControlPath::EqualsIgnoreCase(n, "InvertVector2")) {
      p.kind = InputProcessor::Kind::InvertVector2;
      if (!item.OnlyKnown({"invertX", "invertY"}, error)) return false;
      for (const auto& [k, v] : item.parameters) {
        bool* target = ControlPath::EqualsIgnoreCase(k, "invertX")   ? &p.invertX
                       : ControlPath::EqualsIgnoreCase(k, "invertY") ? &p.invertY
                                                                     : nullptr;
        if (target && !ParseBool(v, *target)) {
          error = n + ": parameter '" + k + "' is not true or false: '" + v + "'";
          return false;
        }
      }
    } else if (ControlPath::EqualsIgnoreCase(n, "NormalizeVector2")) {
      p.kind = InputProcessor::Kind::NormalizeVector2;
      if (!item.OnlyKnown({}, error)) return false;
    } else if (ControlPath::EqualsIgnoreCase(n, "Scale")) {
      p.kind = InputProcessor::Kind::Scale;
      // Starting from 1 makes a missing factor leave the value unchanged.
      p.a = 1;
      if (!item.OnlyKnown({"factor"}, error) || !item.Number("factor", p.a, error)) return false;
    } else if (ControlPath::EqualsIgnoreCase(n, "ScaleVector2")) {
      p.kind = InputProcessor::Kind::ScaleVector2;
      p.a = p.b = 1;
      if (!item.OnlyKnown({"x", "y"}, error) || !item.Number("x", p.a, error) || !item.Number("y", p.b, error)) return false;
    } else if (ControlPath::EqualsIgnoreCase(n, "Clamp")) {
      p.kind = InputProcessor::Kind::Clamp;
      if (!item.OnlyKnown({"min", "max"}, error) || !item.Number("min", p.a, error) || !item.Number("max", p.b, error))
        return false;
      // std::clamp is undefined when the low bound is above the high one; equal bounds are allowed
      // and pin the value.
      if (p.a > p.b) {
        error = n + ": min must not be above max";
        return false;
      }
    } else {
      known = false;
    }
    if (!known) {
      error = "unknown processor '" + n + "'";
      return false;
    }
    out.push_back(p);
  }
  return true;
}

glm::vec2 InputProcessor::Apply(glm::vec2 v, bool isVector) const {
  switch (kind) {
    case Kind::AxisDeadzone:
      return isVector ? glm::vec2(AxisDeadzone(v.x, a, b), AxisDeadzone(v.y, a, b)) : glm::vec2(AxisDeadzone(v.x, a, b), 0);
    // A scalar has no direction to keep, so it gets the axis deadzone instead.
    case Kind::StickDeadzone: return isVector ? StickDeadzone(v, a, b) : glm::vec2(AxisDeadzone(v.x, a, b), 0);
    case Kind::Invert: return -v;
    case Kind::InvertVector2: return {invertX ? -v.x : v.x, invertY ? -v.y : v.y};
    case Kind::NormalizeVector2: {
      const float m = glm::length(v);
      return m > 0 ? v / m : v;
    }
    case Kind::Scale: return v * a;
    case Kind::ScaleVector2: return {v.x * a, v.y * b};
    // A scalar's y is forced to 0 because clamping it would raise it to a positive min: with
    // 0.2..1, (0.5, 0) would become (0.5, 0.2).
    case Kind::Clamp: return {std::clamp(v.x, a, b), isVector ? std::clamp(v.y, a, b) : 0.0f};
  }
  return v;
}

// List order matters: 0.8 through a scale of 2 and then a clamp to 0..1 gives 1, but the clamp
// first and then the scale gives 1.6.
glm::vec2 ApplyProcessors(const InputProcessorList& list, glm::vec2 value, bool isVector) {
  for (const InputProcessor& p : list) value = p.Apply(value, isVector);
  return value;
}

}  // namespace Engine
