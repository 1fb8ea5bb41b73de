/*
 * Wraps one JSON object together with its path in the recipe, so that typed getters can either
 * return a value or throw a SynthError that names the field. A missing optional field yields the
 * caller's fallback, which is not range-checked; a present one of the wrong type is an error
 * rather than a fallback. Allow is a separate call, and without it unknown keys go unnoticed.
 */
#pragma once
// Strict reading of recipe objects: every field is checked for type and range and unknown
// fields are refused, so a typo in a sound file is reported instead of silently ignored.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/Synth.h"

namespace Engine::Synth::detail {

// Joining "layers[0]" and "freq" gives "layers[0].freq"; at the root the key stands alone.
inline std::string Join(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

// Holds a reference to the JSON, not a copy, so the document must outlive this object.
class Fields {
 public:
  Fields(const nlohmann::json& j, std::string where) : m_J(j), m_Where(std::move(where)) {
    if (!j.is_object()) Fail(m_Where.empty() ? "the recipe" : m_Where, "expected an object");
  }

  [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
    throw SynthError(where + ": " + what);
  }

  void Allow(std::initializer_list<std::string_view> keys) const {
    for (auto it = m_J.begin(); it != m_J.end(); ++it) {
      bool known = false;
      for (auto k : keys) known = known || it.key() == k;
      if (!known) Fail(Join(m_Where, it.key()), "unknown field");
    }
  }

  bool Has(std::string_view key) const { return m_J.contains(key); }
  // Unlike the typed getters, a missing key here raises the JSON library's own exception, so check
  // Has first.
  const nlohmann::json& At(std::string_view key) const { return m_J.at(key); }
  std::string Path(std::string_view key) const { return Join(m_Where, key); }

  float Number(std::string_view key, float fallback, float min, float max) const {
    auto it = m_J.find(key);
    if (it == m_J.end()) return fallback;
    if (!it->is_number()) Fail(Path(key), "expected a number");
    const float v = it->get<float>();
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(v >= min && v <= max))
      Fail(Path(key), "value " + it->dump() + " is outside " + Num(min) + ".." + Num(max));
    return v;
  }

  int Integer(std::string_view key, int fallback, int min, int max) const {
    auto it = m_J.find(key);
    if (it == m_J.end()) return fallback;
    // A number written with a fraction, even 2.0, is not an integer to the JSON library and is
    // refused.
    if (!it->is_number_integer()) Fail(Path(key), "expected a whole number");
    // Compared as long long before narrowing, so 5000000000 is reported instead of wrapping into
    // range.
    const auto v = it->get<long long>();
    if (v < min || v > max) Fail(Path(key), "value " + it->dump() + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return int(v);
  }

  bool Boolean(std::string_view key, bool fallback) const {
    auto it = m_J.find(key);
    if (it == m_J.end()) return fallback;
    if (!it->is_boolean()) Fail(Path(key), "expected true or false");
    return it->get<bool>();
  }

  std::string String(std::string_view key, const std::string& fallback) const {
    auto it = m_J.find(key);
    if (it == m_J.end()) return fallback;
    if (!it->is_string()) Fail(Path(key), "expected a string");
    return it->get<std::string>();
  }

  // Has no fallback: the list must be present, though it may be empty.
  const nlohmann::json& Array(std::string_view key) const {
    auto it = m_J.find(key);
    if (it == m_J.end()) Fail(Path(key), "missing");
    if (!it->is_array()) Fail(Path(key), "expected a list");
    return *it;
  }

 private:
  static std::string Num(float v) {
    // Trims the six decimals of to_string for messages: "0.500000" becomes "0.5" and "10.000000"
    // becomes "10".
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  const nlohmann::json& m_J;
  std::string m_Where;
};

}  // namespace Engine::Synth::detail
