/*
 * Passes calls on to an in-memory store, with two switches, off at first, that make GetString or
 * SetString throw a StorageError before the held data is reached. HasKey and DeleteKey ignore both
 * switches.
 */
#pragma once
// A key-value store whose disk fails on demand: reads, writes, or both.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

class FailingStore : public Engine::KeyValueStore {
 public:
  bool failReads = false;
  bool failWrites = false;
  int writes = 0;

  bool HasKey(std::string_view key) override { return m_Held.HasKey(key); }
  std::optional<std::string> GetString(std::string_view key) override {
    if (failReads) throw Engine::StorageError("progress.sqlite3: disk I/O error");
    return m_Held.GetString(key);
  }
  void SetString(std::string_view key, std::string_view value) override {
    // Counted before the throw, so failed attempts are included.
    ++writes;
    if (failWrites) throw Engine::StorageError("progress.sqlite3: database or disk is full");
    m_Held.SetString(key, value);
  }
  void DeleteKey(std::string_view key) override { m_Held.DeleteKey(key); }

 private:
  Engine::MemoryKeyValueStore m_Held;
};
