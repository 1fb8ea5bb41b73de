#pragma once
// A map that editor data can hold as one ordered list of key-value records. Every change
// keeps the list current, so saving needs no work; an index from key to list position
// lets a change find its record. Loading skips (but keeps in the list) records with an
// empty or repeated key and raises `keyCollision`, so the editor can show them.
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/util/KeyValuePair.h"
#include "game/util/MapMembers.h"

namespace Parlwick::SerializableDictionaries::V2 {

template <class TKey, class TValue>
class SerializableDictionary {
 public:
  using Map = std::map<TKey, TValue>;
  using Item = KeyValuePair<TKey, TValue>;

  // The stored form.
  std::vector<Item> list;

  const Map& Dict() const { return dict; }
  bool KeyCollision() const { return keyCollision; }
  // The list position of a key's record.
  std::optional<size_t> PositionOf(const TKey& key) const {
    auto it = indexByKey.find(key);
    return it == indexByKey.end() ? std::nullopt : std::optional<size_t>(it->second);
  }
  bool IsReadOnly() const { return m_IsReadOnly; }
  void SetIsReadOnly(bool readOnly) { m_IsReadOnly = readOnly; }

  // A missing key throws std::out_of_range.
  const TValue& operator[](const TKey& key) const {
    auto it = dict.find(key);
    if (it == dict.end()) throw std::out_of_range("[SerializableDictionary] the key is not in the dictionary");
    return it->second;
  }
  void Set(const TKey& key, const TValue& value) {
    dict.insert_or_assign(key, value);
    if (auto position = indexByKey.find(key); position != indexByKey.end()) {
      list[position->second] = Item{key, value};
    } else {
      list.push_back(Item{key, value});
      indexByKey[key] = list.size() - 1;
    }
  }

  MapKeys<Map> Keys() const { return MapKeys<Map>(dict); }
  MapValues<Map> Values() const { return MapValues<Map>(dict); }
  size_t Count() const { return dict.size(); }

  // A repeated key throws std::invalid_argument.
  void Add(const TKey& key, const TValue& value) {
    if (!dict.emplace(key, value).second)
      throw std::invalid_argument("[SerializableDictionary] an entry with the same key is already present");
    list.push_back(Item{key, value});
    indexByKey[key] = list.size() - 1;
  }
  void Add(const Item& item) { Add(item.Key, item.Value); }
  void Clear() {
    dict.clear();
    list.clear();
    indexByKey.clear();
  }
  // These two need the stored value to equal the item's.
  bool Contains(const Item& item) const {
    auto it = dict.find(item.Key);
    return it != dict.end() && it->second == item.Value;
  }
  bool Remove(const Item& item) { return Contains(item) && Remove(item.Key); }
  bool ContainsKey(const TKey& key) const { return dict.contains(key); }
  bool Remove(const TKey& key) {
    if (dict.erase(key) == 0) return false;
    auto position = indexByKey.find(key);
    size_t removed = position->second;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(removed));
    indexByKey.erase(position);
    for (auto& [other, at] : indexByKey)
      if (at > removed) --at;
    return true;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = dict.find(key);
    if (it == dict.end()) return false;
    value = it->second;
    return true;
  }
  // Copies the entries in map order into (*array)[arrayIndex...].
  void CopyTo(std::vector<Item>* array, int arrayIndex) const {
    if (!array) throw std::invalid_argument("The array cannot be null.");
    if (arrayIndex < 0) throw std::out_of_range("The starting array index cannot be negative.");
    if (static_cast<size_t>(arrayIndex) > array->size() || array->size() - static_cast<size_t>(arrayIndex) < dict.size())
      throw std::invalid_argument("The destination array has fewer elements than the collection.");
    size_t at = static_cast<size_t>(arrayIndex);
    for (const auto& [key, value] : dict) (*array)[at++] = Item{key, value};
  }

  auto begin() const { return dict.begin(); }
  auto end() const { return dict.end(); }

  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {
    dict.clear();
    indexByKey.clear();
    keyCollision = false;
    for (size_t i = 0; i < list.size(); ++i) {
      const Item& item = list[i];
      if (IsEmptyKey(item.Key) || dict.contains(item.Key)) {
        keyCollision = true;
        continue;
      }
      dict.emplace(item.Key, item.Value);
      indexByKey[item.Key] = i;
    }
  }

 private:
  static bool IsEmptyKey(const TKey& key) {
    if constexpr (requires { key.empty(); }) return key.empty();
    else if constexpr (std::is_pointer_v<TKey>) return key == nullptr;
    else return false;
  }

  Map dict;
  std::map<TKey, size_t> indexByKey;
  bool keyCollision = false;
  bool m_IsReadOnly = false;
};

}  // namespace Parlwick::SerializableDictionaries::V2
