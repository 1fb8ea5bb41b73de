/*
 * Holds the process-wide store in a function-local static, created on first use as an in-memory
 * one.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {
namespace {

std::shared_ptr<KeyValueStore>& InstalledStore() {
  static std::shared_ptr<KeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
  return store;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() { return *InstalledStore(); }

void KeyValueStore::SetInstance(std::shared_ptr<KeyValueStore> store) {
  // Null installs a new, empty memory store, so Instance() still has an object to return.
  InstalledStore() = store ? std::move(store) : std::make_shared<MemoryKeyValueStore>();
}

}  // namespace Engine
