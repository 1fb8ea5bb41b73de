#pragma once
// A first-in first-out queue on one ring buffer that only ever grows, so the audio manager's
// steady push/pop traffic never touches the heap (std::deque frees and refetches blocks).
#include <cstddef>
#include <utility>
#include <vector>

namespace Vorlaine::Module::Audio {

template <class T>
class RingQueue {
 public:
  explicit RingQueue(size_t capacity = 4) : m_Items(capacity ? capacity : 1) {}

  bool Empty() const { return m_Count == 0; }
  size_t Count() const { return m_Count; }
  size_t Capacity() const { return m_Items.size(); }

  void Enqueue(T item) {
    if (m_Count == m_Items.size()) Reserve(m_Items.size() * 2);
    m_Items[(m_Head + m_Count) % m_Items.size()] = std::move(item);
    ++m_Count;
  }
  // Undefined on an empty queue.
  T Dequeue() {
    T item = std::move(m_Items[m_Head]);
    m_Items[m_Head] = T{};
    m_Head = (m_Head + 1) % m_Items.size();
    --m_Count;
    return item;
  }
  T& Peek() { return m_Items[m_Head]; }
  // i-th from the front.
  T& At(size_t i) { return m_Items[(m_Head + i) % m_Items.size()]; }
  const T& At(size_t i) const { return m_Items[(m_Head + i) % m_Items.size()]; }
  void Clear() {
    while (m_Count) Dequeue();
    m_Head = 0;
  }
  // Room for `capacity` items without growing again.
  void Reserve(size_t capacity) {
    if (capacity <= m_Items.size()) return;
    std::vector<T> bigger(capacity);
    for (size_t i = 0; i < m_Count; ++i) bigger[i] = std::move(At(i));
    m_Items = std::move(bigger);
    m_Head = 0;
  }
  // Removes the first item matching pred, keeping the others in order.
  template <class P>
  bool RemoveFirst(P pred) {
    for (size_t i = 0; i < m_Count; ++i) {
      if (!pred(At(i))) continue;
      for (size_t k = i; k + 1 < m_Count; ++k) At(k) = std::move(At(k + 1));
      At(m_Count - 1) = T{};
      --m_Count;
      return true;
    }
    return false;
  }

 private:
  std::vector<T> m_Items;
  size_t m_Head = 0;
  size_t m_Count = 0;
};

}  // namespace Vorlaine::Module::Audio
