// How the game program ends when it cannot do what it was asked: a write that fails is an
// error (exit 1) and an empty option value a usage error (exit 2), each with its reason.
#include <gtest/gtest.h>

#include "GameProgram.h"

namespace {

struct Case {
  const char* what;
  std::vector<std::string> args;
  int exitCode;
  const char* message;
};

TEST(ProgramExit, NamesWhatWentWrong) {
  const Case cases[] = {
      {"a screenshot on a full disk", {"--headless", "--frames", "3", "--screenshot", "/dev/full"}, 1,
       "cannot write the image /dev/full: No space left on device"},
      {"a sound on a full disk", {"--headless", "--render-sound", "Shoot", "--out", "/dev/full"}, 1,
       "cannot write /dev/full: No space left on device"},
      {"an empty screenshot file", {"--headless", "--frames", "3", "--screenshot", ""}, 2,
       "--screenshot needs a file name"},
      {"an empty gallery folder", {"--headless", "--gallery", ""}, 2, "--gallery needs a folder"},
      {"an empty bullet kind", {"--headless", "--frames", "3", "--quickstart", "--bullet", ""}, 2,
       "--bullet needs a bullet kind"},
      {"an empty data folder", {"--headless", "--frames", "3", "--data-dir", ""}, 2, "--data-dir needs a folder"},
  };
  const std::filesystem::path dir = FreshDataDir("exit_codes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args{"--data-dir", dir.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = RunGameProgram(args);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_TRUE(run.Printed(c.message)) << run.output;
    EXPECT_FALSE(run.Printed("saved frame")) << run.output;
    if (c.exitCode == 2) {
      EXPECT_TRUE(run.Printed("Usage: ")) << run.output;
    }
  }
}

}  // namespace
