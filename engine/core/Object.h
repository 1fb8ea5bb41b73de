#pragma once
// Base of everything that lives in a scene and can be referred to weakly. Each object owns
// a slot in a handle table; a Ref names the slot and its generation, so it reads empty once
// the object is gone, however the memory is reused.
#include <cstdint>

namespace Engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t HandleSlot() const { return m_Slot; }
  uint32_t HandleGeneration() const { return m_Generation; }

  static Object* Resolve(uint32_t slot, uint32_t generation);

 private:
  uint32_t m_Slot;
  uint32_t m_Generation;
};

}  // namespace Engine
