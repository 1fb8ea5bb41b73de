#pragma once
// One entry of a serializable dictionary.
namespace Parlwick::SerializableDictionaries {

template <class TKey, class TValue>
struct KeyValuePair {
  TKey Key{};
  TValue Value{};
  bool operator==(const KeyValuePair&) const = default;
};

}  // namespace Parlwick::SerializableDictionaries
