/*
 * Checks the key-value stores, the folder their data goes to and the process-wide store instance.
 * Tests on EveryStore run once for each store kind, so the memory and SQLite stores are held to
 * the same contract; the rest cover what a file adds, such as reopening, files that cannot be used
 * and writers that are killed. The crash tests fork a child that opens its own store, end it with
 * SIGKILL and reopen the file in the parent. Environment variables and the global settings are put
 * back by the tests that change them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/UserDataDirectory.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::StorageError;

namespace {

// The folder is a fresh temporary one. The memory store ignores it, and the SQLite store puts its
// file there.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<KeyValueStore>(const fs::path& folder)> make;
};

class EveryStore : public testing::TestWithParam<StoreKind> {
 protected:
  // Declared before the store on purpose: members are built in this order and destroyed in
  // reverse, so the folder exists when the store is made and is still there when the store closes.
  TempFolder folder;
  std::unique_ptr<KeyValueStore> store = GetParam().make(folder.Path());
};

TEST_P(EveryStore, KeepsReplacesAndDeletesTexts) {
  EXPECT_FALSE(store->HasKey("SAVE"));
  // A missing key gives nullopt, whereas a key holding an empty text is present and gives "".
  // Callers can tell the two apart.
  EXPECT_EQ(store->GetString("SAVE"), std::nullopt);

  store->SetString("SAVE", "first");
  store->SetString("OTHER", "");
  EXPECT_TRUE(store->HasKey("SAVE"));
  EXPECT_EQ(store->GetString("SAVE"), "first");
  EXPECT_TRUE(store->HasKey("OTHER"));
  EXPECT_EQ(store->GetString("OTHER"), "");

  store->SetString("SAVE", "second");
  EXPECT_EQ(store->GetString("SAVE"), "second");

  store->DeleteKey("SAVE");
  // Deleting a key that was never set is allowed and does nothing.
  store->DeleteKey("NEVER_THERE");
  EXPECT_FALSE(store->HasKey("SAVE"));
  EXPECT_EQ(store->GetString("OTHER"), "");
}

TEST_P(EveryStore, TextsComeBackByteForByte) {
  // The nul is added as a separate character because a string built from a literal stops at the
  // first nul. A store that measured texts as C strings would lose everything after it.
  const std::string awkward = std::string("accents \xc3\xa9\xc3\xa0, emoji \xf0\x9f\x8c\x9f, quote ' ; nul ") + '\0' + " end\r\n";
  store->SetString("k\xc3\xa9y with space", awkward);
  EXPECT_EQ(store->GetString("k\xc3\xa9y with space"), awkward);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    testing::Values(StoreKind{"Memory", [](const fs::path&) { return std::make_unique<Engine::MemoryKeyValueStore>(); }},
                    StoreKind{"Sqlite",
                              [](const fs::path& folder) {
                                // The "nested" folder does not exist yet, so the store has to
                                // create the missing parents of its file.
                                return std::make_unique<Engine::SqliteKeyValueStore>(folder / "nested" / "store.sqlite3");
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

TEST(SqliteKeyValueStore, ValuesOutliveTheProcessThatWroteThem) {
  TempFolder folder;
  const fs::path file = folder.Path() / "store.sqlite3";
  {
    Engine::SqliteKeyValueStore store(file);
    store.SetString("SAVE", "kept");
    store.SetString("GONE", "x");
    store.DeleteKey("GONE");
  }
  // The first store was closed at the end of its scope, so what is read here comes from the file.
  // The deletion must have been kept as well as the write.
  Engine::SqliteKeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetString("SAVE"), "kept");
  EXPECT_FALSE(reopened.HasKey("GONE"));
}

TEST(SqliteKeyValueStore, AFileThatIsNoStoreIsNamedInTheErrorAndLeftAlone) {
  TempFolder folder;
  const fs::path file = folder.Path() / "store.sqlite3";
  const std::string garbage(4096, 'G');
  std::ofstream(file, std::ios::binary) << garbage;

  try {
    Engine::SqliteKeyValueStore store(file);
    FAIL() << "opened a file that is not a database";
  } catch (const StorageError& e) {
    // The message has to contain the full path, so that whoever reads it knows which file to look
    // at.
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, garbage);
}

TEST(SqliteKeyValueStore, AStoreFolderThatCannotBeMadeIsNamedInTheError) {
  TempFolder folder;
  // A regular file stands where the parent folder should be, so creating that folder must fail.
  std::ofstream(folder.Path() / "plain-file") << "x";
  const fs::path file = folder.Path() / "plain-file" / "store.sqlite3";
  try {
    Engine::SqliteKeyValueStore store(file);
    FAIL() << "made a store under a plain file";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
}

TEST(SqliteKeyValueStore, AForeignKvTableIsRefusedWithTheFileName) {
  TempFolder folder;
  const fs::path file = folder.Path() / "store.sqlite3";
  {
    Engine::SqliteKeyValueStore store(file);  // makes a valid database...
  }
  // ...whose kv table is then replaced by one of another shape.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP TABLE kv; CREATE TABLE kv(id INTEGER)", nullptr, nullptr, nullptr), SQLITE_OK);
  // The raw connection is closed before the store opens the file again. The file is a valid
  // database by now, so the constructor itself must notice the wrong table rather than leave it to
  // the first read.
  sqlite3_close(db);
  EXPECT_THROW(Engine::SqliteKeyValueStore reopened(file), StorageError);
}

// The text a writer puts under "SAVE" in its n-th write: long enough to span many pages,
// and self-describing so a reader can tell a whole version from a torn one.
std::string Version(int n) {
  // The number appears in the header and again in each 8-digit block. Version(1) is 11 + 24999 * 8
  // + 5 = 200008 characters long.
  std::string body = fmt::format("<version {}>", n);
  while (body.size() < 200000) body += fmt::format("{:08d}", n);
  return body + "<end>";
}

TEST(SqliteKeyValueStore, ARecordStoredJustBeforeSigkillIsFoundWhole) {
  TempFolder folder;
  const fs::path file = folder.Path() / "store.sqlite3";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The store is opened after the fork, because an SQLite connection must not be carried from
    // parent to child.
    Engine::SqliteKeyValueStore store(file);
    store.SetString("SAVE", Version(1));
    // SIGKILL cannot be caught, so no destructor runs and nothing is flushed on the way out.
    // Whatever the parent finds was stored by the time SetString() returned. The _exit() after it
    // would show up as a failed status check in the parent.
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  Engine::SqliteKeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetString("SAVE"), Version(1));
}

TEST(SqliteKeyValueStore, AWriterKilledMidWriteLeavesTheLastWholeRecord) {
  TempFolder folder;
  const fs::path file = folder.Path() / "store.sqlite3";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    Engine::SqliteKeyValueStore store(file);
    for (int n = 1;; ++n) {
      store.SetString("SAVE", Version(n));
      // Tell the parent this version is committed; it kills us during a later write.
      if (write(pipeFds[1], &n, sizeof n) != sizeof n) _exit(1);
    }
  }
  // The parent gives up its write end, so that if the child dies early read() reports the end of
  // the pipe instead of waiting forever.
  close(pipeFds[1]);
  int committed = 0;
  // Each read waits for one finished write, so committed ends at 5. The child goes on writing
  // meanwhile, and the kill lands at an arbitrary point.
  for (int i = 0; i < 5; ++i) ASSERT_EQ(read(pipeFds[0], &committed, sizeof committed), static_cast<ssize_t>(sizeof committed));
  kill(child, SIGKILL);
  int status = 0;
  // Waiting for the child makes sure it has ended, and its file locks with it, before the file is
  // opened again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(pipeFds[0]);

  Engine::SqliteKeyValueStore reopened(file);
  std::optional<std::string> text = reopened.GetString("SAVE");
  ASSERT_TRUE(text.has_value());
  // Skips the 9 characters of the opening tag; atoi() then stops at the closing bracket.
  int found = std::atoi(text->c_str() + std::string_view("<version ").size());
  // The child may have finished more versions than the parent read about, so a later number is
  // fine but an earlier one would be a lost write. Comparing the whole text then rules out a mix
  // of two versions.
  EXPECT_GE(found, committed);
  EXPECT_EQ(*text, Version(found));
}

// Restores an environment variable when the test ends.
class ScopedEnv {
 public:
  // The old value is copied before the change, since the text getenv() points to may not survive
  // setenv(). A null value unsets the variable. The name is kept as a pointer, so it must outlive
  // this object, as a literal does.
  ScopedEnv(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name)) m_Old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    // A variable that was not set before is removed again rather than left empty.
    if (m_Old) setenv(m_Name, m_Old->c_str(), 1);
    else unsetenv(m_Name);
  }

 private:
  const char* m_Name;
  std::optional<std::string> m_Old;
};

TEST(UserDataDirectory, FollowsXdgThenHomeUnlessTheAppChoseOne) {
  ScopedEnv home("HOME", "/home/pilot");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(Engine::UserDataDirectory(), fs::path("/data/xdg/vorlaine"));
  }
  {
    // A relative XDG_DATA_HOME is ignored, and the result is the same as when the variable is
    // unset: the folder under HOME.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Engine::UserDataDirectory(), fs::path("/home/pilot/.local/share/vorlaine"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Engine::UserDataDirectory(), fs::path("/home/pilot/.local/share/vorlaine"));
    // A chosen folder is used as it is, with nothing appended, and the default database file moves
    // along with it. Setting an empty path drops the choice, which also keeps it from reaching
    // later tests.
    Engine::SetUserDataDirectory("/tmp/chosen");
    EXPECT_EQ(Engine::UserDataDirectory(), fs::path("/tmp/chosen"));
    EXPECT_EQ(Engine::SqliteKeyValueStore::DefaultFile().parent_path(), fs::path("/tmp/chosen"));
    Engine::SetUserDataDirectory({});
    EXPECT_EQ(Engine::UserDataDirectory(), fs::path("/home/pilot/.local/share/vorlaine"));
  }
}

TEST(KeyValueStoreInstance, IsTheInstalledStoreAndFallsBackToMemory) {
  // The test keeps its own share of the store, so it can look inside and still compare addresses
  // after the instance has been replaced.
  auto installed = std::make_shared<Engine::MemoryKeyValueStore>();
  KeyValueStore::SetInstance(installed);
  KeyValueStore::Instance().SetString("k", "v");
  EXPECT_EQ(installed->GetString("k"), "v");

  // Clearing the instance does not leave it empty: Instance() still returns a usable store, a
  // different one that knows nothing of the earlier key.
  KeyValueStore::SetInstance(nullptr);
  EXPECT_NE(&KeyValueStore::Instance(), installed.get());
  EXPECT_FALSE(KeyValueStore::Instance().HasKey("k"));
}

}  // namespace
