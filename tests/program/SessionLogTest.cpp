// The log keeps the current session and the one before, never more: it used to grow by
// every run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameProgram.h"

namespace {

// Runs the game program headless against a fresh data directory and checks what its log files hold
// afterwards. One test makes three runs in a row, the other puts an obstacle at the previous log's
// path before a single run; both read the logs back whole through ReadFile, which gives an empty
// string for a file that cannot be opened.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SessionLog, HoldsTheLastTwoSessions) {
  const std::filesystem::path dir = FreshDataDir("session_log");
  // Three runs are the fewest that show a session being dropped: 303 must end in the current file,
  // 202 in the previous one and 101 in neither.
  for (const char* seed : {"101", "202", "303"}) {
    const ProgramRun run = RunGameProgram({"--data-dir", dir.string(), "--headless", "--frames", "1", "--seed", seed});
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
  const std::string current = ReadFile(dir / "vorlaine.log");
  const std::string previous = ReadFile(dir / "vorlaine.previous.log");
  EXPECT_EQ(current.find("[App] Vorlaine "), 0u) << current;
  EXPECT_NE(current.find("seed 303\n"), std::string::npos) << current;
  EXPECT_EQ(current.find("seed 202\n"), std::string::npos) << current;
  EXPECT_NE(previous.find("seed 202\n"), std::string::npos) << previous;
  EXPECT_EQ(previous.find("seed 101\n"), std::string::npos) << previous;
  size_t files = 0;
  // The match is on the whole path, so the directory's own name must not contain ".log", or every
  // entry would count.
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().string().find(".log") != std::string::npos) ++files;
  EXPECT_EQ(files, 2u);
}

TEST(SessionLog, KeepsTheLastSessionWhenItCannotBeMovedAside) {
  const std::filesystem::path dir = FreshDataDir("session_log_blocked");
  std::ofstream(dir / "vorlaine.log") << "[App] the session before\n";
  // A directory with something in it cannot be replaced by renaming a file onto it.
  std::filesystem::create_directories(dir / "vorlaine.previous.log" / "in the way");
  const ProgramRun run = RunGameProgram({"--data-dir", dir.string(), "--headless", "--frames", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.Printed("[Log] cannot keep the last session's log as ")) << run.output;
  const std::string current = ReadFile(dir / "vorlaine.log");
  // The old line still at offset 0 and the new run's line found as well mean that the run was
  // appended.
  EXPECT_EQ(current.find("[App] the session before\n"), 0u) << current;
  EXPECT_NE(current.find("[App] Vorlaine stopped after 1 frames"), std::string::npos) << current;
}

}  // namespace
