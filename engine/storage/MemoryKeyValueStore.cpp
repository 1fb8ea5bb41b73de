/*
 * Keeps the strings in an ordered map for as long as the object lives.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace Engine {

// The map's transparent comparison lets find take the view without building a string.
bool MemoryKeyValueStore::HasKey(std::string_view key) { return m_Values.find(key) != m_Values.end(); }

std::optional<std::string> MemoryKeyValueStore::GetString(std::string_view key) {
  auto it = m_Values.find(key);
  if (it == m_Values.end()) return std::nullopt;
  return it->second;
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
  // Counts the call even when the value stays the same.
  ++m_Writes;
  auto it = m_Values.find(key);
  if (it == m_Values.end()) m_Values.emplace(std::string(key), std::string(value));
  else it->second.assign(value);
}

void MemoryKeyValueStore::DeleteKey(std::string_view key) {
  auto it = m_Values.find(key);
  if (it != m_Values.end()) m_Values.erase(it);
}

}  // namespace Engine
