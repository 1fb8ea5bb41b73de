#pragma once
// A short list of pointers with a fixed capacity, kept in the order added: the passes and
// overlays that a frame walks without touching the heap.
#include <algorithm>
#include <array>

namespace Engine {

template <class T, int N>
class PointerList {
 public:
  // True when present afterwards; false when the list is full.
  bool Add(T* item) {
    if (Contains(item)) return true;
    if (m_Count >= N) return false;
    m_Items[m_Count++] = item;
    return true;
  }
  void Remove(T* item) {
    auto end = std::remove(m_Items.begin(), m_Items.begin() + m_Count, item);
    m_Count = static_cast<int>(end - m_Items.begin());
  }
  bool Contains(const T* item) const { return std::find(begin(), end(), item) != end(); }
  void Clear() { m_Count = 0; }
  int Count() const { return m_Count; }
  T* operator[](int index) const { return m_Items[index]; }
  T* const* begin() const { return m_Items.data(); }
  T* const* end() const { return m_Items.data() + m_Count; }

 private:
  std::array<T*, N> m_Items{};
  int m_Count = 0;
};

}  // namespace Engine
