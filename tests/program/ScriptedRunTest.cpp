// Runs that play themselves, as a balancing script runs them: the built-in pilot flies a
// quick start and the report says what the run did.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "GameProgram.h"
#include "engine/core/Assets.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "game/core/Data.h"
#include "game/core/Serializer.h"
#include "support/Picture.h"

namespace {

using nlohmann::json;

json ReadAsset(const char* name) { return json::parse(ReadText(Engine::AssetsDirectory() / name)); }

struct Played {
  ProgramRun run;
  std::string text;  // the report as written
  json report;
};

// Plays with a data folder of its own (a fresh save), writing the report there.
Played Play(std::string_view name, std::vector<std::string> args) {
  const std::filesystem::path dir = FreshDataDir(name);
  const std::filesystem::path file = dir / "report.json";
  args.insert(args.end(), {"--data-dir", dir.string(), "--report", file.string()});
  Played p{RunGameProgram(args), "", json()};
  p.text = ReadText(file);
  if (!p.text.empty()) p.report = json::parse(p.text);
  return p;
}

TEST(ScriptedRun, TheAutopilotPlaysVanillaToTheEnd) {
  // The last frame's picture: the run stops itself on a frame nobody could name beforehand.
  const std::filesystem::path picture = FreshDataDir("autopilot_to_the_end_picture") / "end.png";
  const Played p = Play("autopilot_to_the_end", {"--headless", "--quickstart", "0", "--autopilot", "--until-end", "--seed",
                                                 "11", "--screenshot", picture.string()});
  ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
  ASSERT_FALSE(p.text.empty()) << p.run.output;
  const json& r = p.report;
  EXPECT_TRUE(p.run.Printed(fmt::format("saved frame {} to {}", r["frames"].get<long>(), picture.string()))) << p.run.output;
  EXPECT_GT(Picture::Read(picture).DistinctColours(), 20u) << "the arena, drawn";
  EXPECT_EQ(r["ship"]["index"], 0);
  EXPECT_EQ(r["ship"]["name"], "Vanilla");
  EXPECT_EQ(r["seed"], 11);
  EXPECT_TRUE(p.run.Printed("[App] Vorlaine stopped after " + std::to_string(r["frames"].get<long>()) + " frames"))
      << p.run.output;

  const json waveFile = ReadAsset("waves/0_vanilla.json");
  const int lives = ReadAsset("ships/0_vanilla.json")["LifeCount"];
  const json& waves = r["waves"];
  const int reached = r["waveReached"];
  ASSERT_EQ(waves.size(), static_cast<size_t>(reached)) << r.dump(1);
  EXPECT_EQ(r["state"], "RESULT");
  EXPECT_LT(r["frames"].get<long>(), 216000) << "the run ended by itself, not at the frame bound";
  if (r["won"]) {
    EXPECT_TRUE(r["bossDied"]) << "a run is won by the boss's death";
    EXPECT_EQ(reached, 15);
  } else {
    EXPECT_FALSE(r["bossDied"]);
    EXPECT_EQ(r["hitsTaken"], lives) << "a lost run ends with the last life";
  }
  int kills = 0, hits = 0;
  double finishedSeconds = 0;
  for (size_t i = 0; i < waves.size(); ++i) {
    SCOPED_TRACE("wave " + std::to_string(i + 1));
    const json& w = waves[i];
    EXPECT_EQ(w["wave"], i + 1) << "the waves come in order from the first";
    const int needed = waveFile["Waves"][i]["EnemyCount"];
    kills += w["kills"].get<int>();
    hits += w["hits"].get<int>();
    if (w["seconds"].is_null()) {
      EXPECT_EQ(i + 1, waves.size()) << "only the wave the run ended in is unfinished";
      // The boss's wave waits for its boss, whatever leftovers were killed before it came.
      if (i + 1 < 15) EXPECT_LT(w["kills"].get<int>(), needed);
    } else {
      EXPECT_GE(w["kills"].get<int>(), needed) << "a wave ends on its kill count";
      EXPECT_GT(w["seconds"].get<double>(), 0);
      finishedSeconds += w["seconds"].get<double>();
    }
  }
  EXPECT_EQ(r["kills"], kills);
  EXPECT_EQ(r["hitsTaken"], hits);
  // Game time runs at 60 frames a second but for the moments a hit slows it and the first
  // overheat's explanation holds it.
  const double gameSeconds = r["gameSeconds"];
  const double frameSeconds = r["frames"].get<double>() / 60;
  EXPECT_LE(gameSeconds, frameSeconds + 1e-3);
  EXPECT_GT(gameSeconds, frameSeconds - 5);
  EXPECT_LT(finishedSeconds, gameSeconds);
}

TEST(ScriptedRun, ThePilotBeatsTheKnightAndTheRunIsWon) {
  const Played p = Play("knight", {"--headless", "--quickstart", "0", "--wave", "15", "--until-end", "--seed", "1"});
  ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
  const json& r = p.report;
  EXPECT_EQ(r["state"], "RESULT");
  EXPECT_TRUE(r["won"]);
  EXPECT_TRUE(r["bossDied"]);
  EXPECT_EQ(r["waveReached"], 15);
  ASSERT_EQ(r["waves"].size(), 1u) << p.text;
  EXPECT_EQ(r["waves"][0]["kills"], 1) << "the boss's one kill ends its wave";
  ASSERT_FALSE(r["waves"][0]["seconds"].is_null());
  // The wave comes a second into the run; the win, six seconds after the boss's death.
  EXPECT_NEAR(r["gameSeconds"].get<double>(), 1 + r["waves"][0]["seconds"].get<double>() + 6, 2.0 / 60) << p.text;
  // The result screen's record, stored as the run stopped on it: the coins of a graded run (at
  // least 50 for each of its three grades), Vanilla's best rank and its beaten boss.
  Engine::SqliteKeyValueStore store(StoreFileIn(FreshDataDirPath("knight")));
  const auto saved = store.GetString("SAVE");
  ASSERT_TRUE(saved.has_value());
  const auto record = Vorlaine::SaveSystem::Serializer::Deserialize<Vorlaine::Core::Data>(*saved);
  EXPECT_GE(record.Currency, 150);
  EXPECT_GT(record.Rank.at(0), 0) << "a best rank written for the ship flown";
  EXPECT_TRUE(record.BossDone.at(0));
  EXPECT_EQ(record.Rank.at(1), 0) << "and for no other";
}

// Two runs that must go the same way, to the last bit of where the ship ends.
void ExpectTheSameRun(std::string_view name, const std::vector<std::string>& args, const std::vector<std::string>& otherArgs) {
  const Played first = Play(std::string(name) + "_first", args);
  const Played second = Play(std::string(name) + "_second", otherArgs);
  ASSERT_EQ(first.run.exitCode, 0) << first.run.output;
  ASSERT_EQ(second.run.exitCode, 0) << second.run.output;
  EXPECT_GT(first.report["kills"].get<int>(), 0) << first.text;
  EXPECT_EQ(first.text, second.text);
}

TEST(ScriptedRun, TheSameSeedPlaysTheSameRun) {
  const std::vector<std::string> args{"--headless", "--quickstart", "0", "--until-end", "--seed", "23"};
  ExpectTheSameRun("same_seed", args, args);
}

TEST(ScriptedRun, DrawingEveryFrameChangesNothing) {
  // A busy wave, for enemies, bullets and kills.
  const std::vector<std::string> args{"--headless", "--quickstart", "0", "--wave", "10", "--frames", "900", "--seed", "5"};
  std::vector<std::string> drawn = args;
  drawn.push_back("--draw-every-frame");
  ExpectTheSameRun("drawn", args, drawn);
}

TEST(ScriptedRun, AQuickStartBeginsAtTheWaveAskedAndStopsAtTheFrameBound) {
  const Played p = Play("start_wave", {"--headless", "--quickstart", "0", "--wave", "12", "--until-end", "--frames", "240"});
  ASSERT_EQ(p.run.exitCode, 0) << p.run.output;
  const json& r = p.report;
  EXPECT_EQ(r["state"], "INGAME") << "the bound came before the end";
  EXPECT_EQ(r["frames"], 240);
  EXPECT_EQ(r["startWave"], 12);
  EXPECT_EQ(r["waveReached"], 12);
  ASSERT_EQ(r["waves"].size(), 1u) << p.text;
  EXPECT_EQ(r["waves"][0]["wave"], 12);
  EXPECT_TRUE(p.run.Printed("[QuickStart] flying Vanilla with BULLET_DEFAULT from wave 12")) << p.run.output;
}

}  // namespace
