#pragma once
// The persistent store: one SQLite file with the table kv(key TEXT PRIMARY KEY, value TEXT).
// Every SetString is its own committed transaction in a write-ahead log with
// synchronous=FULL, so a write that returned survives a crash or a killed process, and a
// write cut short leaves the previous value whole.
#include <filesystem>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteKeyValueStore final : public KeyValueStore {
 public:
  // Opens (creating it and its folder if needed) the store file. Throws StorageError
  // naming the file when it cannot be opened or is not such a store; the file is left as
  // it was.
  explicit SqliteKeyValueStore(std::filesystem::path file);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  // The game's store file inside UserDataDirectory().
  static std::filesystem::path DefaultFile();

  bool HasKey(std::string_view key) override;
  std::optional<std::string> GetString(std::string_view key) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  const std::filesystem::path& File() const { return m_File; }

 private:
  [[noreturn]] void Fail(std::string_view what) const;
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  // Binds the key, steps once, and returns the step result; the statement is reset after.
  int Step(sqlite3_stmt* statement, std::string_view key, std::string_view* value = nullptr);

  std::filesystem::path m_File;
  sqlite3* m_Db = nullptr;
  sqlite3_stmt* m_Has = nullptr;
  sqlite3_stmt* m_Get = nullptr;
  sqlite3_stmt* m_Set = nullptr;
  sqlite3_stmt* m_Delete = nullptr;
};

}  // namespace Engine
