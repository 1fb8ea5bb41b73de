#pragma once
// The keys or the values of a map, read in the map's order without copying. The standard
// range views are not used: clang 14 cannot build them over this standard library.
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

namespace Parlwick::SerializableDictionaries {

template <class Map, auto Member>
class MapMembers {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using difference_type = std::ptrdiff_t;
    using value_type = std::remove_cvref_t<decltype(std::declval<const typename Map::value_type&>().*Member)>;
    using reference = const value_type&;
    using pointer = const value_type*;

    Iterator() = default;
    explicit Iterator(typename Map::const_iterator at) : m_At(at) {}
    reference operator*() const { return (*m_At).*Member; }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      ++m_At;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++m_At;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    typename Map::const_iterator m_At;
  };

  explicit MapMembers(const Map& map) : m_Map(&map) {}
  Iterator begin() const { return Iterator(m_Map->begin()); }
  Iterator end() const { return Iterator(m_Map->end()); }
  size_t size() const { return m_Map->size(); }

 private:
  const Map* m_Map;
};

template <class Map>
using MapKeys = MapMembers<Map, &Map::value_type::first>;
template <class Map>
using MapValues = MapMembers<Map, &Map::value_type::second>;

}  // namespace Parlwick::SerializableDictionaries
