// Hazards and bosses as wave content: the wave files' entries for them are read strictly,
// a file that asks for something the game cannot spawn is refused naming the file, the wave
// and the part, and the shipped waves bring the hazards in as the game design orders them.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "game/content/WaveContent.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "game/shooter/enemies/Asteroids.h"
#include "game/shooter/enemies/ElectricDiscBehaviour.h"
#include "game/shooter/enemies/LaserBehaviour.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WavePart.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "support/SceneFixture.h"

namespace {

using Vorlaine::Shooter::WaveFileError;
using Vorlaine::Shooter::WaveLoader;

// One wave entry that must be refused, with a fragment of the message expected for it.
struct Refusal {
  const char* name;
  const char* content;       // the part's content entry
  glm::vec2 position;
  int enemyCount;           // the wave's
  const char* problem;       // what the message says after the place
};

// Builds a file of one wave with one part, which is why the checks can expect "wave 1" and "part
// 1". Doubled braces are literal ones for fmt; the content goes in as an argument, so its own
// braces need no doubling.
std::string OnePartFile(const Refusal& r) {
  return fmt::format(R"({{"Waves": [{{"EnemyCount": {}, "Parts": [{{"Position": [{}, {}], "DelayBeforeLaunch": 0,
                         "DelayBeforeAppear": 1, {}}}]}}]}})",
                     r.enemyCount, r.position.x, r.position.y, r.content);
}

TEST(HazardAndBossWaveFiles, WhatTheGameCannotSpawnIsRefusedNamingTheFileTheWaveAndThePart) {
  // The hazard cases also ask for a kill that no hazard can give, so they pass only when the
  // part's own fault is reported ahead of the wave's count. Some numbers: a band 4 wide at 5.5
  // spans 3.5 to 7.5, past the edge at 6.5; four discs on a radius of 0.5 have their centres only
  // about 0.71 apart. `problem` may stop mid-sentence, as for the unknown boss, so that the list
  // of known ones can grow.
  const Refusal cases[] = {
      {"an unknown hazard", R"("Hazard": {"Kind": "Comet", "Lifetime": 10})", {0, 0}, 1, "'Comet' is not a hazard (Asteroids, Laser or Discs)"},
      {"an unknown boss", R"("Boss": "Dragon")", {0, 0}, 1, "'Dragon' is not a boss (known: Knight"},
      {"a boss given as an object", R"("Boss": {"Name": "Knight"})", {0, 0}, 1, "expected a name"},
      {"the Knight outside its rectangle", R"("Boss": "Knight")", {11.5f, 0}, 1, "outside the rectangle it charges in"},
      {"a laser's unknown direction", R"("Hazard": {"Kind": "Laser", "Direction": "DIAGONAL", "Speed": 1, "Lifetime": 10})", {0, 0}, 1,
       "'Direction' is 'DIAGONAL', not HORIZONTAL or VERTICAL"},
      {"a laser without a lifetime", R"("Hazard": {"Kind": "Laser", "Direction": "VERTICAL", "Speed": 1})", {0, 0}, 1,
       "entry 'Lifetime' is missing"},
      {"a laser living for ever", R"("Hazard": {"Kind": "Laser", "Direction": "VERTICAL", "Speed": 1, "Lifetime": 500})", {0, 0}, 1,
       "'Lifetime' is 500, outside 4..120"},
      {"a misspelt entry", R"("Hazard": {"Kind": "Laser", "Direction": "VERTICAL", "Speed": 1, "Lifetime": 9, "Lifetim": 9})", {0, 0}, 1,
       "unknown entry 'Lifetim'"},
      {"a salvo from no side", R"("Hazard": {"Kind": "Asteroids", "From": "Up", "Speeds": [20]})", {0, 0}, 1,
       "'From' is 'Up', not Right, Left, Top or Bottom"},
      {"a salvo with a lifetime of its own", R"("Hazard": {"Kind": "Asteroids", "From": "Top", "Speeds": [20], "Lifetime": 9})", {0, 0}, 1,
       "unknown entry 'Lifetime'"},
      {"a speed that is no number", R"("Hazard": {"Kind": "Asteroids", "From": "Left", "Speeds": [20, "fast"]})", {0, 0}, 1,
       "expected a speed, got \"fast\""},
      {"a salvo without rocks", R"("Hazard": {"Kind": "Asteroids", "From": "Left", "Speeds": []})", {0, 0}, 1, "expected a list of 1 to 12 speeds"},
      {"a band leaving the arena", R"("Hazard": {"Kind": "Asteroids", "From": "Right", "Speeds": [20], "Width": 4})", {0, 5.5f}, 1,
       "a band 4 wide at 5.5 leaves the arena (-6.5..6.5)"},
      {"discs on top of each other", R"("Hazard": {"Kind": "Discs", "Count": 4, "Radius": 0.5, "Lifetime": 10})", {0, 0}, 1,
       "4 discs on a circle of radius 0.5 would overlap"},
      {"discs turning out of the arena", R"("Hazard": {"Kind": "Discs", "Count": 2, "Radius": 3, "Lifetime": 10})", {10, 0}, 1,
       "leave the arena"},
      {"a wave of hazards alone", R"("Hazard": {"Kind": "Discs", "Count": 1, "Lifetime": 10})", {0, 0}, 1,
       "'EnemyCount' is 1 but its parts can produce only 0 kills: the run would stall"},
      {"a boss counting two kills", R"("Boss": "Knight")", {0, 0}, 2, "'EnemyCount' is 2 but its parts can produce only 1 kill"},
  };
  // Fetched once and used for all the cases, as nothing in them depends on changed settings.
  const auto settings = Vorlaine::Content::WaveSettings();
  for (const Refusal& r : cases) {
    SCOPED_TRACE(r.name);
    try {
      // The text comes from the string; the path is passed along so that the message can name it.
      WaveLoader::Parse(OnePartFile(r), "waves/0_vanilla.json", settings);
      // Reached only when Parse did not throw. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const WaveFileError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the very start, so this tests that
      // the message begins with the file and the wave.
      EXPECT_EQ(message.rfind("waves/0_vanilla.json: wave 1", 0), 0u) << message;
      // A wrong kill count belongs to the wave as a whole, so those messages need not name a part.
      if (std::string(r.problem).find("EnemyCount") == std::string::npos) {
        EXPECT_NE(message.find("part 1"), std::string::npos) << message;
      }
      EXPECT_NE(message.find(r.problem), std::string::npos) << message;
    }
  }
}

// What kinds of wave content each wave of a ship spawns.
class ShippedHazardsTest : public SceneFixture {
 protected:
  // Runs once for the suite, because loading the ships and all their waves for each test would be
  // wasted work. The ships come first: LoadWaves fills in the waves of the list it is given.
  static void SetUpTestSuite() {
    s_Ships = Vorlaine::Shooter::SpaceShipDataLoader::LoadAll();
    Vorlaine::Content::LoadWaves(s_Ships);
  }

  // Finds out what a wave brings by spawning it and then the content of its parts, looking for the
  // components that mark each kind. Two lasers in a wave give one entry. The spawned objects stay
  // in the test's scene.
  std::set<std::string> Kinds(const Engine::ObjectTemplate& wave) {
    std::set<std::string> kinds;
    std::vector<Vorlaine::Shooter::WavePart*> parts;
    scene.Instantiate(wave).GetComponentsInChildren(parts);
    for (const auto* part : parts) {
      // A part only refers to its content as a template, so the content must be spawned as well
      // before its components can be searched. It goes where the part stands.
      Engine::GameObject& content = scene.Instantiate(part->m_WavePrefab, part->GetTransform().Position());
      // Separate tests rather than a chain, so content that combines several kinds is counted
      // under each of them.
      if (content.GetComponentInChildren<Vorlaine::Shooter::LaserBehaviour>()) kinds.insert("laser");
      if (content.GetComponentInChildren<Vorlaine::Shooter::Asteroids>()) kinds.insert("asteroids");
      if (content.GetComponentInChildren<Vorlaine::Shooter::ElectricDiscBehaviour>()) kinds.insert("discs");
      if (content.GetComponentInChildren<Vorlaine::Shooter::Boss_Knight>()) kinds.insert("knight");
    }
    return kinds;
  }

  // The first wave (1-based) that spawns `kind`, 0 when none does.
  int First(const std::vector<std::set<std::string>>& waves, const char* kind) {
    // Index 4 is reported as wave 5. Counting from 1 leaves 0 free to mean that no wave has the
    // kind.
    for (size_t w = 0; w < waves.size(); ++w)
      if (waves[w].count(kind)) return static_cast<int>(w) + 1;
    return 0;
  }

  // Filled by SetUpTestSuite and only read afterwards, so the order of the tests does not matter.
  static inline std::vector<Vorlaine::Shooter::SpaceShipData> s_Ships;
};

TEST_F(ShippedHazardsTest, LasersFromWaveFiveAsteroidsFromSevenDiscsFromTenAndAllOfThemInTheLastTwo) {
  ASSERT_EQ(s_Ships.size(), 6u);
  for (const auto& ship : s_Ships) {
    SCOPED_TRACE(ship.SpaceShipName_ENG);
    std::vector<std::set<std::string>> waves;
    // Stops at 14 because the fifteenth wave is the boss's and has a test of its own. A ship with
    // fewer waves fails the assertion below before waves[12] and waves[13] are read.
    for (size_t w = 0; w < ship.Waves.size() && w < 14; ++w) waves.push_back(Kinds(ship.Waves[w]));
    ASSERT_EQ(waves.size(), 14u);
    // An exact wave checks two things at once: the hazard is there in wave 5, and in none of the
    // four before it.
    EXPECT_EQ(First(waves, "laser"), 5);
    EXPECT_EQ(First(waves, "asteroids"), 7);
    EXPECT_EQ(First(waves, "discs"), 10);
    // Indices 12 and 13 are waves 13 and 14.
    for (int w = 12; w < 14; ++w) {
      EXPECT_TRUE(waves[w].count("laser") && waves[w].count("asteroids") && waves[w].count("discs"))
          << "wave " << w + 1 << " brings every hazard";
    }
    // Legend meets the five bosses on its way; every other ship meets its own at the end.
    if (ship.Index != 5) EXPECT_EQ(First(waves, "knight"), 0) << "no boss before the fifteenth wave";
  }
}

TEST_F(ShippedHazardsTest, VanillasRunEndsWithTheKnightAlone) {
  for (const auto& ship : s_Ships) {
    SCOPED_TRACE(ship.SpaceShipName_ENG);
    // Only the ship with index 0 is examined here; the others are passed over.
    if (ship.Index != 0) continue;
    ASSERT_EQ(ship.Waves.size(), 15u);
    // The whole set is compared, so a hazard beside the Knight fails as surely as a missing
    // Knight.
    EXPECT_EQ(Kinds(ship.Waves[14]), std::set<std::string>{"knight"});
    // Spawned again because Kinds hands back only names, while the enemy count sits on the wave
    // object itself.
    Engine::GameObject& wave = scene.Instantiate(ship.Waves[14]);
    EXPECT_EQ(wave.GetComponent<Vorlaine::Shooter::WaveInfo>()->m_EnemyCount, 1) << "the Knight's death ends it";
  }
}

}  // namespace
