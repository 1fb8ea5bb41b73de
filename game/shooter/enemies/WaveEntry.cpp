/*
 * Reads JSON values with checks, throwing a WaveFileError that carries the place of the value.
 * Getters for an object's entries go through Find, which notes each key, so RejectUnread must come
 * after the last read. An entry only points into the parsed document, which has to outlive it.
 */
#include "game/shooter/enemies/WaveEntry.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Vorlaine::Shooter {

using nlohmann::json;

// Does not mark the key as read, so asking for an entry without reading it still leaves it to
// RejectUnread.
bool WaveEntry::Has(std::string_view key) const { return m_Value->is_object() && m_Value->contains(key); }

const json* WaveEntry::Find(std::string_view key) {
  ExpectObject();
  m_Read.emplace(key);
  const auto it = m_Value->find(key);
  return it == m_Value->end() ? nullptr : &*it;
}

const json& WaveEntry::Required(std::string_view key) {
  const json* v = Find(key);
  if (!v) Fail(fmt::format("entry '{}' is missing", key));
  return *v;
}

// The file name is followed by a colon and deeper places by a comma: "a.json" gives "a.json: wave
// 3", then "a.json: wave 3, part 2".
std::string WaveEntry::Inside(std::string_view name) const { return fmt::format("{}{}{}", m_Place, m_File ? ": " : ", ", name); }

// The returned entry keeps its own record of read keys, so a nested object needs its own
// RejectUnread.
WaveEntry WaveEntry::Field(std::string_view key) { return WaveEntry(Required(key), Inside(key)); }

std::vector<WaveEntry> WaveEntry::Items(std::string_view key, size_t max, std::string_view item) {
  const json& list = Required(key);
  // The items are placed in this value, not in the list: "wave 3, part 2".
  return WaveEntry(list, m_Place, m_File).ListItems(max, item);
}

float WaveEntry::Number(std::string_view key, float min, float max) {
  const json* v = &Required(key);
  if (!v->is_number()) Fail(fmt::format("'{}' must be a number, got {}", key, v->dump()));
  // Compared as a double, before narrowing, with both bounds allowed.
  const double d = v->get<double>();
  if (d < min || d > max) Fail(fmt::format("'{}' is {}, outside {}..{}", key, d, min, max));
  return static_cast<float>(d);
}

float WaveEntry::OptionalNumber(std::string_view key, float fallback, float min, float max) {
  return Has(key) ? Number(key, min, max) : fallback;
}

int WaveEntry::WholeNumber(std::string_view key, int min, int max) {
  const json* v = &Required(key);
  // The JSON type decides, so 3.0 is refused although its value is whole.
  if (!v->is_number_integer()) Fail(fmt::format("'{}' must be a whole number, got {}", key, v->dump()));
  // Held in 64 bits until the range is checked: 4294967297 cut to 32 bits first would pass as 1.
  const auto n = v->get<int64_t>();
  if (n < min || n > max) Fail(fmt::format("'{}' is {}, outside {}..{}", key, n, min, max));
  return static_cast<int>(n);
}

int WaveEntry::OptionalWholeNumber(std::string_view key, int fallback, int min, int max) {
  // The fallback covers only an absent entry; one that is present but invalid is still refused.
  return Has(key) ? WholeNumber(key, min, max) : fallback;
}

std::string WaveEntry::Name(std::string_view key) { return Field(key).AsName(); }

glm::vec2 WaveEntry::Point(std::string_view key) { return Field(key).AsPoint(); }

glm::vec2 WaveEntry::OptionalPoint(std::string_view key, glm::vec2 fallback) {
  return Has(key) ? Point(key) : fallback;
}

void WaveEntry::RejectUnread() const {
  // Checks this object's own keys, not those of objects inside it.
  for (const auto& [key, _] : m_Value->items())
    if (!m_Read.count(key)) Fail(fmt::format("unknown entry '{}'", key));
}

void WaveEntry::ExpectObject() const {
  if (!m_Value->is_object()) Fail(fmt::format("expected an object of entries, got {}", m_Value->dump()));
}

std::vector<WaveEntry> WaveEntry::ListItems(size_t max, std::string_view item) const {
  if (!m_Value->is_array() || m_Value->empty() || m_Value->size() > max)
    Fail(fmt::format("expected a list of 1 to {} {}s", max, item));
  std::vector<WaveEntry> items;
  // Places count from 1, so index 0 is reported as "part 1".
  for (size_t i = 0; i < m_Value->size(); ++i)
    items.push_back(WaveEntry((*m_Value)[i], Inside(fmt::format("{} {}", item, i + 1))));
  return items;
}

// Checks the shape only; whether the point fits the arena is left to the caller.
glm::vec2 WaveEntry::AsPoint() const {
  const json& v = *m_Value;
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    Fail(fmt::format("expected a point [x, y], got {}", v.dump()));
  return {v[0].get<float>(), v[1].get<float>()};
}

// An empty string is refused like a value of the wrong type.
std::string WaveEntry::AsName() const {
  if (!m_Value->is_string() || m_Value->get<std::string>().empty())
    Fail(fmt::format("expected a name, got {}", m_Value->dump()));
  return m_Value->get<std::string>();
}

}  // namespace Vorlaine::Shooter
