#pragma once
// Runs the game program as a shell would and collects what it prints. Each test keeps the
// save and the log in a data folder of its own.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ProgramRun {
  int exitCode = -1;  // -1 when a signal ended the program
  int signal = 0;
  std::string output;  // standard output and error, as printed

  bool Printed(std::string_view fragment) const { return output.find(fragment) != std::string::npos; }
};

// Sees each line as the program prints it; may signal the program by its `pid`.
using LineWatcher = std::function<void(pid_t pid, std::string_view line)>;

// Where the program runs: its working folder (empty: the test's own) and variables set in
// its environment on top of the test's, as "NAME=value".
struct ProgramPlace {
  std::filesystem::path workingDir;
  std::vector<std::string> environment;
};

ProgramRun RunGameProgram(const std::vector<std::string>& args, const LineWatcher& watcher = nullptr,
                          const ProgramPlace& place = {});

// An empty folder for one test's data, under the build's program test folder.
std::filesystem::path FreshDataDir(std::string_view name);
// Where FreshDataDir(name) is, left as it is.
std::filesystem::path FreshDataDirPath(std::string_view name);
// The store file the game keeps in `dataDir`.
std::filesystem::path StoreFileIn(const std::filesystem::path& dataDir);
// The whole of a text file; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file);
