/*
 * Turns parsed JSON into checked C++ values, or throws a DataError carrying the source and the
 * path of the value at fault. Fields wraps one object and hands out an Item per field; Item checks
 * kind and range before it converts, and nested objects and list items lengthen the path as they
 * go. Both refer to the JSON by reference, so the parsed document must outlive them. Find records
 * the names it is given, so RejectUnknown belongs after the last read.
 */
#include "engine/core/JsonFields.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine::Json {

using nlohmann::json;

Item::Item(const json& value, std::string source, std::string path)
    : m_Value(value), m_Source(std::move(source)), m_Path(std::move(path)) {}

void Item::Fail(const std::string& problem) const { throw DataError(m_Source, m_Path, problem); }

float Item::Float(float min, float max) const {
  if (!m_Value.is_number()) Fail("expected a number, got " + Describe(m_Value));
  // Checked as the float the game keeps: 1e-50 becomes a 0 that a range from 0.02 refuses,
  // and 0.9 stays within a range up to 0.9f.
  const double v = m_Value.get<double>();
  // Casting a double beyond the float range is undefined, so 1e39 is caught before the cast and f
  // is then just a placeholder. NaN fails this comparison too.
  const bool representable = std::abs(v) <= double(std::numeric_limits<float>::max());
  const float f = representable ? static_cast<float>(v) : 0.0f;
  // Prints the value as the file has it, so 1e-50 does not show up as 0.
  if (!representable || !(f >= min && f <= max)) Fail(fmt::format("{} is outside {}..{}", m_Value.dump(), min, max));
  return f;
}

int Item::Int(int min, int max) const {
  if (!m_Value.is_number_integer()) Fail("expected a whole number, got " + Describe(m_Value));
  // Compared before it is narrowed, so 4294967297 does not wrap to 1.
  bool inRange;
  if (m_Value.is_number_unsigned()) {
    const uint64_t u = m_Value.get<uint64_t>();
    // The test for max >= 0 comes first because uint64_t(-1) would be a huge limit that lets
    // anything through. Once u <= max holds, the cast to int64_t cannot overflow.
    inRange = max >= 0 && u <= uint64_t(max) && int64_t(u) >= min;
  } else {
    const int64_t v = m_Value.get<int64_t>();
    inRange = v >= min && v <= max;
  }
  if (!inRange) Fail(fmt::format("{} is outside {}..{}", m_Value.dump(), min, max));
  return static_cast<int>(m_Value.get<int64_t>());
}

bool Item::Bool() const {
  if (!m_Value.is_boolean()) Fail("expected true or false, got " + Describe(m_Value));
  return m_Value.get<bool>();
}

std::string Item::Text(size_t maxLength, bool allowEmpty) const {
  if (!m_Value.is_string()) Fail("expected a text, got " + Describe(m_Value));
  const auto& s = m_Value.get_ref<const std::string&>();
  if (s.empty() && !allowEmpty) Fail("is empty");
  // size() counts bytes, so a two-byte UTF-8 letter uses up two of maxLength.
  if (s.size() > maxLength) Fail(fmt::format("is longer than {} characters", maxLength));
  return s;
}

size_t Item::List(size_t minCount, size_t maxCount) const {
  if (!m_Value.is_array()) Fail("expected a list, got " + Describe(m_Value));
  const size_t n = m_Value.size();
  if (n < minCount || n > maxCount)
    Fail(minCount == maxCount ? fmt::format("expected {} items, got {}", minCount, n)
                              : fmt::format("expected {} to {} items, got {}", minCount, maxCount, n));
  return n;
}

// Call List first: at() on a value that is no list, or past its end, throws the library's own
// exception, without file or path. Item 2 of "Stops" gets the path "Stops[2]".
Item Item::At(size_t index) const { return Item(m_Value.at(index), m_Source, fmt::format("{}[{}]", m_Path, index)); }

Fields Item::Object() const { return Fields(m_Value, m_Source, m_Path); }

Fields::Fields(const json& object, std::string source, std::string path)
    : m_Self(object, std::move(source), std::move(path)) {
  // m_Self is built by now, so the error can name this object's path.
  if (!object.is_object()) m_Self.Fail("expected an object, got " + Describe(object));
}

std::string Fields::PathOf(std::string_view key) const {
  return Path().empty() ? std::string(key) : fmt::format("{}.{}", Path(), key);
}

void Fields::Fail(std::string_view key, const std::string& problem) const {
  throw DataError(Source(), PathOf(key), problem);
}

std::vector<std::string> Fields::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : m_Self.Value().items()) keys.push_back(key);
  return keys;
}

Item Fields::Get(std::string_view key) {
  if (auto item = Find(key)) return *item;
  Fail(key, "missing");
}

std::optional<Item> Fields::Find(std::string_view key) {
  // Noted whether or not the field exists. Has does not note it, so a field tested with Has alone
  // still counts as unknown.
  m_Asked.emplace(key);
  const auto it = m_Self.Value().find(key);
  if (it == m_Self.Value().end()) return std::nullopt;
  return Item(*it, Source(), PathOf(key));
}

Fields Fields::Object(std::string_view key) { return Get(key).Object(); }

// The fallback is returned as given; min and max bind just a value that is present. A field set to
// null is present, and fails the kind check.
float Fields::FloatOr(std::string_view key, float fallback, float min, float max) {
  const auto item = Find(key);
  return item ? item->Float(min, max) : fallback;
}

int Fields::IntOr(std::string_view key, int fallback, int min, int max) {
  const auto item = Find(key);
  return item ? item->Int(min, max) : fallback;
}

bool Fields::BoolOr(std::string_view key, bool fallback) {
  const auto item = Find(key);
  return item ? item->Bool() : fallback;
}

std::string Fields::TextOr(std::string_view key, const std::string& fallback, size_t maxLength) {
  const auto item = Find(key);
  return item ? item->Text(maxLength, true) : fallback;
}

void Fields::RejectUnknown() const {
  // Covers this object's own fields; a nested object has its own Fields and needs its own call.
  for (const auto& [key, value] : m_Self.Value().items())
    if (!m_Asked.count(key)) Fail(key, "unknown field");
}

}  // namespace Engine::Json
