#pragma once
// A store that lives and dies with the process: for tests and for running without a disk.
#include <map>

#include "engine/storage/KeyValueStore.h"

namespace Engine {

class MemoryKeyValueStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  size_t Count() const { return m_Values.size(); }
  // Number of SetString calls so far: lets tests see when a write happened.
  size_t WriteCount() const { return m_Writes; }

 private:
  std::map<std::string, std::string, std::less<>> m_Values;
  size_t m_Writes = 0;
};

}  // namespace Engine
