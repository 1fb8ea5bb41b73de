// A purchase is in the store the moment it is made: the game killed outright (SIGKILL, no
// chance to write anything more) right after buying a ship (its sound, then the unlock of
// its achievement) finds it owned, and the achievement unlocked, on the next start.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "GameProgram.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/core/Data.h"
#include "game/core/Serializer.h"

using Vorlaine::Core::Data;
using Vorlaine::SaveSystem::Serializer;

namespace {

constexpr int DRIFTER = 1;
constexpr int DRIFTER_COST = 1500;  // assets/ships/1_drifter.json

TEST(PurchaseThenKill, TheShipBoughtIsOwnedOnTheNextStart) {
  const std::filesystem::path dir = FreshDataDir("purchase_then_kill");
  Data before;
  before.Currency = 2000;
  before.Tutorial = true;
  before.SkinAvailable = {0};
  Engine::SqliteKeyValueStore(StoreFileIn(dir)).SetString("SAVE", Serializer::Serialize(before, Data::RecordType()));

  // The selection opens on the first ship; Right highlights the Drifter, Return buys it.
  bool killed = false;
  const ProgramRun run = RunGameProgram(
      {"--data-dir", dir.string(), "--headless", "--screen", "ships", "--keys", "30:Right,40:Return", "--frames", "600"},
      [&](pid_t pid, std::string_view line) {
        if (line.starts_with("[Achievements] unlocked UNLOCK_1") && !killed) killed = kill(pid, SIGKILL) == 0;
      });
  ASSERT_TRUE(killed) << run.output;
  EXPECT_EQ(run.signal, SIGKILL);

  Engine::SqliteKeyValueStore store(StoreFileIn(dir));
  const Data after = Serializer::Deserialize<Data>(*store.GetString("SAVE"));
  EXPECT_NE(std::find(after.SkinAvailable.begin(), after.SkinAvailable.end(), DRIFTER), after.SkinAvailable.end());
  EXPECT_EQ(after.Currency, 2000 - DRIFTER_COST);
  EXPECT_NE(store.GetString("ACHIEVEMENTS").value_or("").find("UNLOCK_1"), std::string::npos) << "its unlock too";

  // The next start shows it owned: the main button chooses it instead of buying it again.
  const ProgramRun next = RunGameProgram(
      {"--data-dir", dir.string(), "--headless", "--screen", "ships", "--keys", "30:Right,40:Return", "--frames", "120"});
  EXPECT_EQ(next.exitCode, 0) << next.output;
  EXPECT_FALSE(next.Printed("[CurrencyManager] spent")) << next.output;
  EXPECT_EQ(Serializer::Deserialize<Data>(*Engine::SqliteKeyValueStore(StoreFileIn(dir)).GetString("SAVE")).Currency,
            2000 - DRIFTER_COST);
}

}  // namespace
