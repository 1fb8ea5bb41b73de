#pragma once
// Strict reading of the values of a data file, shared by every loader so that all of them
// refuse the same things the same way: a value of the wrong kind, a number outside the
// range the game can use (checked as the type the game keeps, so 1e-50 is no cooldown and
// 3e9 no price), an over-long text, a list of the wrong length, and, through
// Fields::RejectUnknown, any field the loader never asked for (a misspelt one). Every
// problem is a DataError naming the file and the field's path.
//
//   Json::Fields ship(root, "ships/0_vanilla.json");
//   d.Speed = ship.Float("Speed", 1, 40);
//   d.Gain = ship.FloatOr("Gain", 1, 0, 10);         // optional, with its default
//   for (size_t i = 0, n = ship.Get("Stops").List(1, 8); i < n; ++i) ...Get("Stops").At(i)...
//   ship.RejectUnknown();
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"

namespace Engine::Json {

inline constexpr size_t MAX_TEXT = 500;  // characters (bytes) of a name or a description

class Fields;

// One value and where it sits: its file and the path of fields down to it.
class Item {
 public:
  Item(const nlohmann::json& value, std::string source, std::string path);

  const nlohmann::json& Value() const { return m_Value; }
  const std::string& Source() const { return m_Source; }
  const std::string& Path() const { return m_Path; }
  [[noreturn]] void Fail(const std::string& problem) const;

  float Float(float min, float max) const;
  int Int(int min, int max) const;
  bool Bool() const;
  std::string Text(size_t maxLength = MAX_TEXT, bool allowEmpty = false) const;
  // Checks that the value is a list of min..max items and returns how many it holds.
  size_t List(size_t minCount, size_t maxCount) const;
  Item At(size_t index) const;  // an item of a list
  Fields Object() const;

 private:
  const nlohmann::json& m_Value;
  std::string m_Source, m_Path;
};

// The fields of one object. Remembers which fields were asked for, so RejectUnknown can
// refuse the rest.
class Fields {
 public:
  Fields(const nlohmann::json& object, std::string source, std::string path = {});

  const std::string& Source() const { return m_Self.Source(); }
  const std::string& Path() const { return m_Self.Path(); }
  std::string PathOf(std::string_view key) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;
  [[noreturn]] void FailHere(const std::string& problem) const { m_Self.Fail(problem); }

  bool Has(std::string_view key) const { return m_Self.Value().contains(key); }
  // The object's own field names, for objects whose fields are names (of instruments, ...).
  std::vector<std::string> Keys() const;
  Item Get(std::string_view key);                  // "missing" when absent
  std::optional<Item> Find(std::string_view key);  // nothing when absent

  float Float(std::string_view key, float min, float max) { return Get(key).Float(min, max); }
  int Int(std::string_view key, int min, int max) { return Get(key).Int(min, max); }
  bool Bool(std::string_view key) { return Get(key).Bool(); }
  std::string Text(std::string_view key, size_t maxLength = MAX_TEXT, bool allowEmpty = false) {
    return Get(key).Text(maxLength, allowEmpty);
  }
  Fields Object(std::string_view key);

  float FloatOr(std::string_view key, float fallback, float min, float max);
  int IntOr(std::string_view key, int fallback, int min, int max);
  bool BoolOr(std::string_view key, bool fallback);
  std::string TextOr(std::string_view key, const std::string& fallback, size_t maxLength = MAX_TEXT);

  // Fails on the first field that was never asked for.
  void RejectUnknown() const;

 private:
  Item m_Self;
  std::set<std::string, std::less<>> m_Asked;
};

}  // namespace Engine::Json
