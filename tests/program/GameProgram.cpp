/*
 * Starts the game as a child process, gathers its output through a pipe and reports how it ended.
 * RunGameProgram blocks until the output closes and the child is reaped; a failed pipe, spawn,
 * read or wait throws. The other functions prepare a test's data folder, locate the store in it
 * and read back text files.
 */
#include "GameProgram.h"

#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/UserDataDirectory.h"

extern char** environ;

namespace {

// Reads errno, so call it before anything else can change that.
[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// The test's environment with `overrides` ("NAME=value") put in place of the same names.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env(overrides);
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // The name keeps its '=', so overriding "HOME=" leaves a variable such as "HOMEPAGE=" alone.
    const std::string_view name = entry.substr(0, entry.find('=') + 1);
    bool replaced = false;
    for (const std::string& o : overrides) replaced = replaced || o.starts_with(name);
    if (!replaced) env.emplace_back(entry);
  }
  return env;
}

}  // namespace

ProgramRun RunGameProgram(const std::vector<std::string>& args, const LineWatcher& watcher, const ProgramPlace& place) {
  int pipeEnds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the game; the copies made by dup2 below
  // stay open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  if (!place.workingDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, place.workingDir.c_str());
  std::vector<std::string> env = EnvironmentWith(place.environment);
  std::vector<char*> envp;
  // These pointers borrow the strings' buffers, so env must not change until the spawn is done.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv{const_cast<char*>(VORLAINE_PROGRAM)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VORLAINE_PROGRAM, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end, the read loop would never see the end of the output.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    // posix_spawn returns its error instead of setting errno; it is stored after close, which may
    // change errno.
    errno = spawned;
    Fail("posix_spawn " VORLAINE_PROGRAM);
  }

  ProgramRun run;
  size_t lineStart = 0;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("read");
    }
    run.output.append(chunk, static_cast<size_t>(n));
    // A line may span chunks: "ab" then "c\n" reaches the watcher once, as "abc". A last line
    // without a newline stays in the output only. The view passed on is valid just for the call,
    // as appending may move the text.
    for (size_t end; (end = run.output.find('\n', lineStart)) != std::string::npos; lineStart = end + 1)
      if (watcher) watcher(pid, std::string_view(run.output).substr(lineStart, end - lineStart));
  }
  close(pipeEnds[0]);
  int status = 0;
  // Reaped only after the output is drained: a child blocked on a full pipe would never exit.
  // Until then the pid stays the child's, so a watcher can signal it.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Fail("waitpid");
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

std::filesystem::path FreshDataDirPath(std::string_view name) { return std::filesystem::path(PROGRAM_DATA_ROOT) / name; }

std::filesystem::path FreshDataDir(std::string_view name) {
  const std::filesystem::path dir = FreshDataDirPath(name);
  // Clears what an earlier run left under the same name.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path StoreFileIn(const std::filesystem::path& dataDir) {
  // The default file follows the process-wide data directory, so that is set for the lookup and
  // then reset to empty, not to its previous value.
  Engine::SetUserDataDirectory(dataDir);
  std::filesystem::path file = Engine::SqliteKeyValueStore::DefaultFile();
  Engine::SetUserDataDirectory({});
  return file;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
