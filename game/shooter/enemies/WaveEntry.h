#pragma once
// One value of a wave file, with where it sits ("waves/0_vanilla.json: wave 3, part 2") so
// that every refusal names the file, the wave and the part. An object's entries are read
// strictly: a missing one is refused, and RejectUnread refuses any entry nobody read (a
// misspelt name), so a file never silently falls back to a default.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlaine::Shooter {

class WaveFileError : public std::runtime_error {
 public:
  WaveFileError(const std::string& place, const std::string& problem)
      : std::runtime_error(place + ": " + problem), m_Place(place), m_Problem(problem) {}

  const std::string& Place() const { return m_Place; }
  const std::string& Problem() const { return m_Problem; }

 private:
  std::string m_Place, m_Problem;
};

// The rectangle of the arena (x and y each as minimum, maximum).
struct ArenaBounds {
  glm::vec2 x;
  glm::vec2 y;

  // Inside, at least `margin` away from every edge.
  bool Contains(const glm::vec2& p, float margin = 0) const {
    return p.x >= x.x + margin && p.x <= x.y - margin && p.y >= y.x + margin && p.y <= y.y - margin;
  }
};

class WaveEntry {
 public:
  // The whole file: `source` names it.
  static WaveEntry File(const nlohmann::json& value, std::string source) { return WaveEntry(value, std::move(source), true); }

  const nlohmann::json& Value() const { return *m_Value; }
  const std::string& Place() const { return m_Place; }
  [[noreturn]] void Fail(const std::string& problem) const { throw WaveFileError(m_Place, problem); }

  // Entries of an object value. Field refuses a missing entry; the Optional forms give the
  // fallback when it is absent.
  bool Has(std::string_view key) const;
  WaveEntry Field(std::string_view key);
  float Number(std::string_view key, float min, float max);
  float OptionalNumber(std::string_view key, float fallback, float min, float max);
  int WholeNumber(std::string_view key, int min, int max);
  int OptionalWholeNumber(std::string_view key, int fallback, int min, int max);
  std::string Name(std::string_view key);
  glm::vec2 Point(std::string_view key);
  glm::vec2 OptionalPoint(std::string_view key, glm::vec2 fallback);
  void RejectUnread() const;

  // The list entry `key` of 1 to `max` items; `item` names one in places ("part" gives
  // "wave 3, part 2").
  std::vector<WaveEntry> Items(std::string_view key, size_t max, std::string_view item);

  // The value itself.
  void ExpectObject() const;
  std::vector<WaveEntry> ListItems(size_t max, std::string_view item) const;
  glm::vec2 AsPoint() const;
  std::string AsName() const;

 private:
  WaveEntry(const nlohmann::json& value, std::string place, bool file = false)
      : m_Value(&value), m_Place(std::move(place)), m_File(file) {}
  const nlohmann::json* Find(std::string_view key);
  const nlohmann::json& Required(std::string_view key);
  // The place of something inside this value.
  std::string Inside(std::string_view name) const;

  const nlohmann::json* m_Value;
  std::string m_Place;
  bool m_File;
  std::set<std::string, std::less<>> m_Read;
};

}  // namespace Vorlaine::Shooter
