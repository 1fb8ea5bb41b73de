#include "GameProgram.h"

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

[[noreturn]] void Fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

ProgramRun RunGameProgram(const std::vector<std::string>& args, const LineWatcher& watcher) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) Fail("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(VORLAINE_PROGRAM)};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VORLAINE_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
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
    for (size_t end; (end = run.output.find('\n', lineStart)) != std::string::npos; lineStart = end + 1)
      if (watcher) watcher(pid, std::string_view(run.output).substr(lineStart, end - lineStart));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Fail("waitpid");
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

std::filesystem::path FreshDataDir(std::string_view name) {
  const std::filesystem::path dir = std::filesystem::path(PROGRAM_DATA_ROOT) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::filesystem::path StoreFileIn(const std::filesystem::path& dataDir) {
  Engine::SetUserDataDirectory(dataDir);
  std::filesystem::path file = Engine::SqliteKeyValueStore::DefaultFile();
  Engine::SetUserDataDirectory({});
  return file;
}
