/*
 * Keeps strings in one SQLite table through four statements that the constructor compiles once.
 * Each key operation sets up a StatementReset guard, lets Step bind and run its statement, then
 * checks the result code; Fail turns an unexpected code into a StorageError. The connection is
 * opened without SQLite's own mutexes, so it and its statements must not be used from two threads
 * at once.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

#include "engine/storage/UserDataDirectory.h"

namespace Engine {
namespace {

// Resets a statement on every exit path so the next call finds it ready.
struct StatementReset {
  sqlite3_stmt* statement;
  ~StatementReset() {
    // A SELECT that stopped at a row keeps its read transaction open until this reset.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

}  // namespace

std::filesystem::path SqliteKeyValueStore::DefaultFile() { return UserDataDirectory() / "progress.sqlite3"; }

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : m_File(std::move(file)) {
  if (m_File.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    if (error) throw StorageError(fmt::format("[Storage] cannot create the folder of {}: {}", m_File.string(), error.message()));
  }
  int rc = sqlite3_open_v2(m_File.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // The destructor does not run for a constructor that throws, so the handler has to free
  // everything. Even a failed open can leave a connection to close.
  try {
    if (rc != SQLITE_OK) Fail("cannot open");
    // Another copy of the game may hold the file for a moment.
    sqlite3_busy_timeout(m_Db, 2000);
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=FULL");
    Execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT)");
    // SQLite resolves names while compiling, so the table has to exist by now. An existing kv
    // table without the expected columns is turned down here.
    m_Has = Prepare("SELECT 1 FROM kv WHERE key = ?1");
    m_Get = Prepare("SELECT value FROM kv WHERE key = ?1");
    // excluded.value is the value the insert tried to store, so a key already present has its text
    // replaced.
    m_Set = Prepare("INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    m_Delete = Prepare("DELETE FROM kv WHERE key = ?1");
  } catch (...) {
    // Statements not yet compiled are still null, which sqlite3_finalize accepts.
    for (sqlite3_stmt* s : {m_Has, m_Get, m_Set, m_Delete}) sqlite3_finalize(s);
    sqlite3_close_v2(m_Db);
    throw;
  }
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  for (sqlite3_stmt* s : {m_Has, m_Get, m_Set, m_Delete}) sqlite3_finalize(s);
  sqlite3_close_v2(m_Db);
}

void SqliteKeyValueStore::Fail(std::string_view what) const {
  // The message describes the latest failure on the connection, so Fail has to run before another
  // SQLite call. In the key operations the guard resets the statement afterwards, during
  // unwinding.
  const char* reason = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
  throw StorageError(fmt::format("[Storage] {} {}: {}", what, m_File.string(), reason));
}

void SqliteKeyValueStore::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(m_Db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // Copied first, because the next line frees SQLite's buffer.
    std::string reason = message ? message : sqlite3_errmsg(m_Db);
    sqlite3_free(message);
    throw StorageError(fmt::format("[Storage] cannot prepare {} as a store: {}", m_File.string(), reason));
  }
}

sqlite3_stmt* SqliteKeyValueStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail("cannot use the kv table of");
  return statement;
}

// SQLITE_STATIC makes SQLite keep pointers instead of copies, so key and value must stay alive
// until the caller's guard clears the bindings.
int SqliteKeyValueStore::Step(sqlite3_stmt* statement, std::string_view key, std::string_view* value) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (value) sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()), SQLITE_STATIC);
  return sqlite3_step(statement);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
  StatementReset reset{m_Has};
  int rc = Step(m_Has, key);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(fmt::format("cannot read key \"{}\" from", key));
  return rc == SQLITE_ROW;
}

std::optional<std::string> SqliteKeyValueStore::GetString(std::string_view key) {
  StatementReset reset{m_Get};
  int rc = Step(m_Get, key);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Fail(fmt::format("cannot read key \"{}\" from", key));
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Get, 0));
  if (!text) return std::string();  // a NULL value reads as empty text
  // The byte count keeps text with embedded zeros whole. The copy is made before the guard's reset
  // invalidates the pointer.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_Get, 0)));
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
  StatementReset reset{m_Set};
  // One statement outside any open transaction: SQLite commits it on its own.
  if (Step(m_Set, key, &value) != SQLITE_DONE) Fail(fmt::format("cannot write key \"{}\" to", key));
}

void SqliteKeyValueStore::DeleteKey(std::string_view key) {
  StatementReset reset{m_Delete};
  // Deleting an absent key also ends in SQLITE_DONE, so it is no error.
  if (Step(m_Delete, key) != SQLITE_DONE) Fail(fmt::format("cannot delete key \"{}\" from", key));
}

}  // namespace Engine
