// A game stopped at once, before its first frame, leaves the player's save as it was: the
// record it never loaded must not replace the stored one.
#include <gtest/gtest.h>

#include <csignal>

#include "GameProgram.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/core/Data.h"
#include "game/core/Serializer.h"

using Vorlaine::Core::Data;
using Vorlaine::SaveSystem::Serializer;

namespace {

Data AFullSave() {
  Data save;
  save.Currency = 1234;
  save.SkinAvailable = {0, 3, 5};
  save.SkillLevels = {2, 0, 5, 1, 0, 0, 3, 0, 0, 4, 0, 1};
  save.Rank = {88, 0, 0, 64, 0, 97};
  save.BossDone = {true, false, false, true, false, true};
  save.MusicVolume = 40;
  save.Tutorial = true;
  save.FirstOverheat = true;
  return save;
}

struct Stop {
  const char* how;
  std::vector<std::string> args;
  bool sigtermOnceTheWindowIsUp;
  const char* refusedWrite;  // the write the game must refuse
};

TEST(StoppedAtOnce, TheSaveIsFoundIntact) {
  const Stop stops[] = {
      {"SIGTERM", {"--headless", "--quickstart"}, true, "quitting before the save record was loaded"},
      {"quit event", {"--headless", "--app-event", "quit"}, false, "quitting before the save record was loaded"},
      {"background event",
       {"--headless", "--quickstart", "--frames", "3", "--app-event", "background"},
       false,
       "going to the background before the save record was loaded"},
  };
  const std::string save = Serializer::Serialize(AFullSave(), Data::RecordType());
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.how);
    const std::filesystem::path dir = FreshDataDir(std::string("save_at_start_") + stop.how);
    Engine::SqliteKeyValueStore(StoreFileIn(dir)).SetString("SAVE", save);

    std::vector<std::string> args{"--data-dir", dir.string()};
    args.insert(args.end(), stop.args.begin(), stop.args.end());
    // The window opens once the platform layer, and its signal handling, is up; the first
    // frame comes after the content has loaded, tens of milliseconds later. A signal that
    // still came late is sent again on a fresh run.
    ProgramRun run;
    for (int attempt = 0; attempt < 5 && !run.Printed(stop.refusedWrite); ++attempt)
      run = RunGameProgram(args, [&](pid_t pid, std::string_view line) {
        if (stop.sigtermOnceTheWindowIsUp && line.starts_with("[Render] ")) kill(pid, SIGTERM);
      });
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed(stop.refusedWrite)) << run.output;

    EXPECT_EQ(Engine::SqliteKeyValueStore(StoreFileIn(dir)).GetString("SAVE"), save);
  }
}

}  // namespace
