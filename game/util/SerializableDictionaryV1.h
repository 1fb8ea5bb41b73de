#pragma once
// A map that editor data can hold: it is stored as two parallel arrays (`keys`, `values`)
// and lives as a map in between. Loading keeps the last value of a repeated key.
//
// Derived types name their instantiation (StringBoolDictionary...) through the first
// template argument so that New() gives the derived type.
#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/util/KeyValuePair.h"
#include "game/util/MapMembers.h"

namespace Parlwick::SerializableDictionaries::V1 {

template <class TDerived, class TKey, class TValue>
class SerializableDictionary {
 public:
  using Map = std::map<TKey, TValue>;
  using Item = KeyValuePair<TKey, TValue>;

  // The stored form: filled just before saving, read and dropped just after loading.
  std::vector<TKey> keys;
  std::vector<TValue> values;

  // The plain constructor leaves the live map absent until loading (or first use) makes it.
  SerializableDictionary() = default;
  static TDerived New() {
    TDerived created;
    created.dictionary.emplace();
    return created;
  }

  const Map& AsDictionary() { return Live(); }

  // A missing key throws std::out_of_range.
  const TValue& operator[](const TKey& key) { return Find(key); }
  void Set(const TKey& key, TValue value) { Live().insert_or_assign(key, std::move(value)); }

  MapKeys<Map> Keys() { return MapKeys<Map>(Live()); }
  MapValues<Map> Values() { return MapValues<Map>(Live()); }
  size_t Count() { return Live().size(); }
  bool IsReadOnly() const { return false; }

  // A repeated key throws std::invalid_argument.
  void Add(const TKey& key, TValue value) {
    if (!Live().emplace(key, std::move(value)).second) ThrowRepeatedKey();
  }
  void Add(const Item& item) { Add(item.Key, item.Value); }
  void Clear() { Live().clear(); }
  // These two look at the item's key only.
  bool Contains(const Item& item) { return ContainsKey(item.Key); }
  bool Remove(const Item& item) { return Remove(item.Key); }
  bool ContainsKey(const TKey& key) { return Live().contains(key); }
  bool Remove(const TKey& key) { return Live().erase(key) > 0; }
  bool TryGetValue(const TKey& key, TValue& value) {
    auto it = Live().find(key);
    if (it == Live().end()) return false;
    value = it->second;
    return true;
  }
  [[noreturn]] void CopyTo(std::vector<Item>*, int) {
    throw std::logic_error("[SerializableDictionary] CopyTo is not implemented");
  }

  auto begin() { return Live().begin(); }
  auto end() { return Live().end(); }

  void OnBeforeSerialize() {
    if (!dictionary) {
      Engine::Log::Error("SerializableDictionary", "Null dictionary, creating new one to avoid errors");
      dictionary.emplace();
    }
    keys.clear();
    values.clear();
    keys.reserve(dictionary->size());
    values.reserve(dictionary->size());
    for (const auto& [key, value] : *dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  void OnAfterDeserialize() {
    Map loaded;
    // Arrays of unequal length would lose entries silently; pair what pairs and say so.
    if (keys.size() != values.size())
      Engine::Log::Warning("SerializableDictionary", "{} keys but {} values stored; the unpaired ones are dropped",
                           keys.size(), values.size());
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) loaded.insert_or_assign(keys[i], values[i]);
    dictionary = std::move(loaded);
    keys = {};
    values = {};
  }

 protected:
  std::optional<Map> dictionary;

 private:
  Map& Live() {
    if (!dictionary) dictionary.emplace();
    return *dictionary;
  }
  const TValue& Find(const TKey& key) {
    auto it = Live().find(key);
    if (it == Live().end()) throw std::out_of_range("[SerializableDictionary] the key is not in the dictionary");
    return it->second;
  }
  [[noreturn]] static void ThrowRepeatedKey() {
    throw std::invalid_argument("[SerializableDictionary] an entry with the same key is already present");
  }
};

}  // namespace Parlwick::SerializableDictionaries::V1
