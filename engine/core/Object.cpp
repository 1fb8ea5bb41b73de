/*
 * Maps a slot and generation back to a live Object, or to null once it is gone. Construction
 * reuses a freed slot before it grows the table, and destruction raises the slot's generation so
 * that older pairs stop matching in Resolve.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct HandleTable {
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Entry> entries;
  std::vector<uint32_t> free;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}

}  // namespace

Object::Object() {
  HandleTable& t = Table();
  if (!t.free.empty()) {
    m_Slot = t.free.back();
    t.free.pop_back();
  } else {
    m_Slot = static_cast<uint32_t>(t.entries.size());
    t.entries.emplace_back();
  }
  t.entries[m_Slot].object = this;
  m_Generation = t.entries[m_Slot].generation;
}

Object::~Object() {
  HandleTable& t = Table();
  t.entries[m_Slot].object = nullptr;
  // A handle to slot 3, generation 1 now misses, even after a new object takes slot 3 as
  // generation 2.
  ++t.entries[m_Slot].generation;
  t.free.push_back(m_Slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  const HandleTable& t = Table();
  if (slot >= t.entries.size()) return nullptr;
  const auto& e = t.entries[slot];
  return e.generation == generation ? e.object : nullptr;
}

}  // namespace Engine
