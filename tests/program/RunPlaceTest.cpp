// Where a run keeps what it writes, and that a seed repeats a run: a run keeps its save under
// --data-dir and nowhere else, plays on when its save store cannot be opened, and two runs
// with one seed draw the same frames.
#include <gtest/gtest.h>

#include "GameProgram.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

namespace {

// What a folder holds, every path below it relative to it.
std::vector<std::string> Listing(const std::filesystem::path& dir) {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    paths.push_back(entry.path().lexically_relative(dir).string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The game reads its assets from the sources, wherever it is started.
const std::string ASSETS = std::string("VORLAINE_ASSETS=") + PROGRAM_ASSETS;

TEST(RunPlace, ARunKeepsItsSaveUnderTheDataDirAndNowhereElse) {
  const TempFolder temp("run-place");
  for (const char* dir : {"home", "xdg", "cwd"}) std::filesystem::create_directories(temp / dir);
  const std::filesystem::path data = temp / "data" / "not yet made";
  const ProgramPlace place{temp / "cwd",
                           {ASSETS, "HOME=" + (temp / "home").string(), "XDG_DATA_HOME=" + (temp / "xdg").string()}};
  const ProgramRun run =
      RunGameProgram({"--data-dir", data.string(), "--headless", "--quickstart", "--frames", "60"}, nullptr, place);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  const std::string save = Engine::SqliteKeyValueStore(data / "progress.sqlite3").GetString("SAVE").value_or("(none)");
  EXPECT_NE(save.find("<Data "), std::string::npos) << save;
  EXPECT_TRUE(std::filesystem::exists(data / "vorlaine.log"));
  EXPECT_EQ(Listing(temp / "xdg"), std::vector<std::string>{});
  EXPECT_EQ(Listing(temp / "cwd"), std::vector<std::string>{});
  // The sound server's client keeps a note of its own in the home folder; the game nothing.
  for (const std::string& path : Listing(temp / "home"))
    EXPECT_TRUE(path == ".config" || path.starts_with(".config/pulse")) << path;
}

TEST(RunPlace, TheGamePlaysOnWhenItsSaveStoreCannotBeOpened) {
  const TempFolder temp("unopenable-store");
  const std::filesystem::path store = temp / "progress.sqlite3";
  std::filesystem::create_directories(store / "a player's folder");
  const ProgramRun run =
      RunGameProgram({"--data-dir", temp.Path().string(), "--headless", "--quickstart", "--frames", "120"}, nullptr, {{}, {ASSETS}});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.Printed("cannot open " + store.string())) << run.output;
  EXPECT_TRUE(run.Printed("progress will not be kept")) << run.output;
  EXPECT_TRUE(run.Printed("[QuickStart] flying ")) << run.output;
  EXPECT_TRUE(run.Printed("[App] Vorlaine stopped after 120 frames")) << run.output;
  EXPECT_TRUE(std::filesystem::is_directory(store / "a player's folder")) << "what stood there is left alone";
}

// The enemies, the shake and the sounds' variants draw at random: the seed alone decides them.
// The runs share one data folder whose sound cache an earlier run has filled.
TEST(RunPlace, TwoRunsWithOneSeedDrawTheSameFrames) {
  const TempFolder temp("seeded");
  const std::filesystem::path data = FreshDataDir("seeded_runs");
  auto frameOfRun = [&](const char* seed, const char* name) {
    const std::filesystem::path file = temp / name;
    const ProgramRun run = RunGameProgram({"--data-dir", data.string(), "--headless", "--quickstart", "--seed", seed,
                                           "--frames", "900", "--screenshot", file.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture::Read(file);
  };
  frameOfRun("1", "cache.png");
  const Picture first = frameOfRun("4242", "first.png");
  const Picture again = frameOfRun("4242", "again.png");
  const Picture other = frameOfRun("77", "other.png");
  ASSERT_EQ(first.error, "");
  ASSERT_GT(first.ShareApartFromTheBackground(), 0.01);
  EXPECT_TRUE(first == again) << "one seed, two different runs";
  EXPECT_FALSE(first == other) << "the seed changed nothing, so the runs' likeness proves nothing";
}

}  // namespace
