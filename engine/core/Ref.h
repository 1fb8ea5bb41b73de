/*
 * Holds a slot and generation instead of a pointer and asks Object::Resolve at each access, so a
 * test and a later use are separate lookups.
 */
#pragma once
// Weak reference to a scene object or component: empty once its target is destroyed.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      m_Slot = target->HandleSlot();
      m_Generation = target->HandleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Table generations start at 1, which leaves 0 to mean empty. The cast relies on the slot still
  // holding the very object the Ref was made from.
  T* Get() const { return m_Generation ? static_cast<T*>(Object::Resolve(m_Slot, m_Generation)) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { m_Generation = 0; }

  // Two Refs whose targets are gone compare equal, as both read null.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  uint32_t m_Slot = 0;
  uint32_t m_Generation = 0;
};

}  // namespace Engine
