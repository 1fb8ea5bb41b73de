// Wave files: what a good file builds, and every way a file is refused, each refusal naming
// the file, the wave and the part.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/WaveContent.h"
#include "game/module/pooling/PoolSpawner.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WaveLoader.h"
#include "game/shooter/enemies/WavePart.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using Vorlaine::Module::Pooling::PoolSpawner;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::WaveFileError;
using Vorlaine::Shooter::WaveLoader;
namespace fs = std::filesystem;

// Two waves; the second has two parts, so a place such as "wave 2, part 2" is told apart.
json GoodFile() {
  // Each refusal test spoils one thing in a fresh copy, so this file must be accepted as it
  // stands, or a refusal could come from elsewhere. The kill counts match exactly: 3 followers in
  // the first wave, and 1 shooter plus 4 protectors, 5 in all, in the second. The shooter
  // formation has no 'Count' and stands for a single enemy.
  return json::parse(R"({
    "Waves": [
      {"EnemyCount": 3, "Parts": [
        {"Position": [-9, 0], "DelayBeforeLaunch": 0.5, "DelayBeforeAppear": 1.5,
         "Enemies": [{"Kind": "Follower", "Count": 3, "Step": [0, 1.2]}]}]},
      {"EnemyCount": 5, "Parts": [
        {"Position": [0, 4], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 2,
         "Enemies": [{"Kind": "Shooter"}]},
        {"Position": [6, -2], "DelayBeforeLaunch": 3, "DelayBeforeAppear": 1,
         "Enemies": [{"Kind": "Protector", "Count": 4, "Radius": 1.5, "Angle": 90}]}]}
    ]})");
}

// Goes through text, so a spoiled file is read by the same parser as a real one. The path given
// here is the prefix the refusal tests look for; change both together.
std::vector<Engine::ObjectTemplate> Parse(const json& file) {
  return WaveLoader::Parse(file.dump(), "waves/9_test.json", Vorlaine::Content::WaveSettings());
}

// Indexes count from 0 while the messages count from 1, so Part(f, 1, 1) is "wave 2, part 2". The
// result is a reference, so edits land in the file itself. An index past the end would not fail:
// the json array would grow with nulls and the case would test something else.
json& Part(json& file, int wave, int part) { return file["Waves"][wave]["Parts"][part]; }

struct Refusal {
  const char* what;
  std::function<void(json&)> spoil;
  const char* message;  // the whole refusal follows "waves/9_test.json: "
  // Found by googletest when it prints the parameter; without it a failing case would be shown as
  // raw bytes.
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }
};

class RefusedWaveFile : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedWaveFile, NamesTheFileTheWaveAndThePart) {
  json file = GoodFile();
  GetParam().spoil(file);
  try {
    Parse(file);
    FAIL() << "accepted";
  } catch (const WaveFileError& e) {
    // rfind with position 0 can match only at the very start, which makes this a prefix test: text
    // after the expected message is not compared, so a table entry may stop early.
    EXPECT_EQ(std::string(e.what()).rfind(std::string("waves/9_test.json: ") + GetParam().message, 0), 0u) << e.what();
  }
}

// Two limits are at work: a part may stand within x -12..12, y -6.5..6.5, its enemies only within
// -11.5..11.5, -6..6. Moving the first part to x -11.8 therefore passes the part's check but fails
// for enemy 1, the lower end of the line, at y 0 - 1.2. Likewise an offset of 7 lifts the ring's
// first enemy to y 6.5, past 6, while the part itself has not moved.
INSTANTIATE_TEST_SUITE_P(
    WaveLoader, RefusedWaveFile,
    ::testing::Values(
        Refusal{"unknown enemy kind", [](json& f) { Part(f, 1, 1)["Enemies"][0]["Kind"] = "Flyer"; },
                "wave 2, part 2, Enemies, formation 1: 'Flyer' is not an enemy kind"},
        Refusal{"unknown hazard", [](json& f) {
                  // A part spawns one content, so the enemies must go before the hazard comes in;
                  // with both present the refusal could be about two contents instead of the name.
                  Part(f, 1, 0).erase("Enemies");
                  Part(f, 1, 0)["Hazard"] = {{"Kind", "LaserFence"}, {"Lifetime", 12}};
                }, "wave 2, part 1, Hazard: 'LaserFence' is not a hazard (Asteroids, Laser or Discs)"},
        Refusal{"unknown boss", [](json& f) {
                  // Removed for the same reason as in the hazard case: the boss must be the part's
                  // only content.
                  Part(f, 1, 0).erase("Enemies");
                  Part(f, 1, 0)["Boss"] = "Dragon";
                }, "wave 2, part 1, Boss: 'Dragon' is not a boss"},
        Refusal{"missing kill count", [](json& f) { f["Waves"][1].erase("EnemyCount"); },
                "wave 2: entry 'EnemyCount' is missing"},
        Refusal{"missing delay", [](json& f) { Part(f, 1, 1).erase("DelayBeforeAppear"); },
                "wave 2, part 2: entry 'DelayBeforeAppear' is missing"},
        Refusal{"missing position", [](json& f) { Part(f, 0, 0).erase("Position"); },
                "wave 1, part 1: entry 'Position' is missing"},
        Refusal{"missing enemy kind", [](json& f) { Part(f, 1, 0)["Enemies"][0].erase("Kind"); },
                "wave 2, part 1, Enemies, formation 1: entry 'Kind' is missing"},
        // 1 shooter and 4 protectors give 5 kills at most: a count of 6 would never end.
        Refusal{"kill count the wave cannot reach", [](json& f) { f["Waves"][1]["EnemyCount"] = 6; },
                "wave 2: 'EnemyCount' is 6 but its parts can produce only 5 kills"},
        Refusal{"no kill to count", [](json& f) { f["Waves"][0]["EnemyCount"] = 0; }, "wave 1: 'EnemyCount' is 0"},
        Refusal{"part outside the arena", [](json& f) { Part(f, 1, 1)["Position"] = {12.5, -2}; },
                "wave 2, part 2: 'Position' (12.5, -2) is outside the arena (x -12..12, y -6.5..6.5)"},
        // The part is inside, but the ring's top enemy (6, -2 + 7 + 1.5) is not.
        Refusal{"enemy outside the arena", [](json& f) { Part(f, 1, 1)["Enemies"][0]["Offset"] = {0, 7}; },
                "wave 2, part 2, Enemies, formation 1: enemy 1 would stand at (6, 6.5)"},
        Refusal{"enemy beyond the enemies' margin", [](json& f) { Part(f, 0, 0)["Position"] = {-11.8, 0}; },
                "wave 1, part 1, Enemies, formation 1: enemy 1 would stand at (-11.8, -1.2), outside the arena (x -11.5..11.5, y -6..6)"},
        Refusal{"no content", [](json& f) { Part(f, 0, 0).erase("Enemies"); }, "wave 1, part 1: holds no content (one of: Boss, Enemies, Hazard)"},
        Refusal{"two contents", [](json& f) { Part(f, 0, 0)["Boss"] = "Knight"; },
                "wave 1, part 1: holds 'Boss' and 'Enemies': a part spawns one content"},
        Refusal{"misspelt entry", [](json& f) { f["Waves"][0]["EnemyCounts"] = 3; }, "wave 1: unknown entry 'EnemyCounts'"},
        Refusal{"misspelt formation entry", [](json& f) { Part(f, 0, 0)["Enemies"][0]["Steps"] = {0, 1}; },
                "wave 1, part 1, Enemies, formation 1: unknown entry 'Steps'"},
        Refusal{"several enemies with no shape", [](json& f) { Part(f, 0, 0)["Enemies"][0].erase("Step"); },
                "wave 1, part 1, Enemies, formation 1: a formation of several enemies takes either 'Radius'"},
        Refusal{"a delay that is not a number", [](json& f) { Part(f, 0, 0)["DelayBeforeLaunch"] = "soon"; },
                "wave 1, part 1: 'DelayBeforeLaunch' must be a number"},
        Refusal{"a negative delay", [](json& f) { Part(f, 0, 0)["DelayBeforeAppear"] = -1; },
                "wave 1, part 1: 'DelayBeforeAppear' is -1, outside 0..120"},
        Refusal{"no waves", [](json& f) { f["Waves"] = json::array(); }, "expected a list of 1 to 15 waves"},
        Refusal{"waves past the fifteenth", [](json& f) {
                  // Adds 14 copies of a good wave to the 2 already there, 16 in all and one over
                  // the limit, so the number of waves is the only thing wrong.
                  for (int i = 0; i < 14; ++i) f["Waves"].push_back(f["Waves"][0]);
                }, "expected a list of 1 to 15 waves"},
        Refusal{"no parts", [](json& f) { f["Waves"][0]["Parts"] = json::array(); }, "wave 1: expected a list of 1 to 12 parts"},
        Refusal{"not an object", [](json& f) { f = json::array({1, 2}); }, "expected an object of entries"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
      // Test names may not hold spaces or punctuation, so all but letters and digits becomes an
      // underscore. The names must also differ from each other, so two cases whose texts differ
      // only in punctuation would clash.
      std::string name = info.param.what;
      // The cast below matters because isalnum is undefined for a negative char.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(WaveLoaderTest, TextThatIsNotJsonIsRefusedWithTheFileName) {
  try {
    // The text breaks off inside the array. The json library's own parse error would slip past the
    // catch below and fail the test, so the loader has to turn it into a WaveFileError.
    WaveLoader::Parse("{\"Waves\": [", "waves/9_test.json", Vorlaine::Content::WaveSettings());
    FAIL() << "accepted";
  } catch (const WaveFileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("waves/9_test.json: not valid JSON", 0), 0u) << e.what();
  }
}

// Builds waves in two stages, as their structure demands: instantiating a wave gives its parts,
// but the enemies of a part sit in a separate template, m_WavePrefab, that has to be instantiated
// on its own.
class WaveTemplateTest : public SceneFixture {
 protected:
  // The parts of a wave and their spawners, as instantiating the wave and its contents builds them.
  std::vector<Vorlaine::Shooter::WavePart*> PartsOf(Engine::GameObject& wave) {
    std::vector<Vorlaine::Shooter::WavePart*> parts;
    wave.GetComponentsInChildren(parts);
    return parts;
  }
  std::vector<PoolSpawner*> SpawnersOf(const Vorlaine::Shooter::WavePart& part) {
    // Placed at the part's position because the formation is laid out around its group. No frame
    // is stepped afterwards, which keeps the returned pointers valid: a spawner destroys itself
    // once it has run.
    Engine::GameObject& group = scene.Instantiate(part.m_WavePrefab, part.GetTransform().Position());
    std::vector<PoolSpawner*> spawners;
    group.GetComponentsInChildren(spawners);
    return spawners;
  }
};

TEST_F(WaveTemplateTest, AWaveBuildsItsKillCountAndItsPartsWithTheirFormations) {
  const std::vector<Engine::ObjectTemplate> waves = Parse(GoodFile());
  // Fatal, unlike an EXPECT, since the lines below index into the list.
  ASSERT_EQ(waves.size(), 2u);

  Engine::GameObject& first = scene.Instantiate(waves[0]);
  ASSERT_NE(first.GetComponent<Vorlaine::Shooter::WaveInfo>(), nullptr);
  EXPECT_EQ(first.GetComponent<Vorlaine::Shooter::WaveInfo>()->m_EnemyCount, 3);
  auto parts = PartsOf(first);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->m_DelayBeforeLaunch, 0.5f);
  EXPECT_EQ(parts[0]->m_DelayBeforeAppear, 1.5f);
  EXPECT_EQ(parts[0]->GetTransform().Position(), glm::vec3(-9, 0, 0));
  EXPECT_TRUE(parts[0]->m_PS_Apparition) << "every part announces itself";
  // A line of three, 1.2 apart, centred on the part.
  auto line = SpawnersOf(*parts[0]);
  ASSERT_EQ(line.size(), 3u);
  // Spawner i stands at (i - 1) * 1.2 from the part's y of 0, giving -1.2, 0 and 1.2. The step has
  // no x share, so x stays at -9.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(line[i]->m_Type, PoolType::ENEMY_DEFAULT);
    EXPECT_NEAR(line[i]->GetTransform().Position().x, -9, 1e-5f);
    EXPECT_NEAR(line[i]->GetTransform().Position().y, -1.2f + 1.2f * i, 1e-5f);
  }

  Engine::GameObject& second = scene.Instantiate(waves[1]);
  parts = PartsOf(second);
  ASSERT_EQ(parts.size(), 2u);
  auto single = SpawnersOf(*parts[0]);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0]->m_Type, PoolType::ENEMY_DISTANCE);
  EXPECT_EQ(single[0]->GetTransform().Position(), glm::vec3(0, 4, 0));
  // A ring of four of radius 1.5 starting at 90 degrees: above, left, below, right.
  auto ring = SpawnersOf(*parts[1]);
  ASSERT_EQ(ring.size(), 4u);
  // Enemy i stands at angle 90 + 90 * i around (6, -2). The first is at 90 degrees, so y is -2 +
  // 1.5 = -0.5; the second, at 180, has x 6 - 1.5 = 4.5. Sines and cosines in floats are not
  // exact, hence the distance check rather than equality.
  const glm::vec2 expected[] = {{6, -0.5f}, {4.5f, -2}, {6, -3.5f}, {7.5f, -2}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ring[i]->m_Type, PoolType::ENEMY_SHIELD);
    EXPECT_LT(glm::distance(glm::vec2(ring[i]->GetTransform().Position()), expected[i]), 1e-4f) << i;
  }
}

// Gives each test its own folder and two ships with indexes 0 and 1. LoadAll matches a ship to a
// file by the number before the underscore.
class WaveFolderTest : public ::testing::Test {
 protected:
  WaveFolderTest() {
    for (int i = 0; i < 2; ++i) {
      ships.emplace_back();
      ships.back().Index = i;
    }
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // file is complete before LoadAll reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

  const TempFolder temp{"waves"};
  // Refers into temp, so it must stay declared after it: members are initialised in order of
  // declaration.
  const fs::path& folder = temp.Path();
  std::vector<Vorlaine::Shooter::SpaceShipData> ships;
};

TEST_F(WaveFolderTest, EachShipTakesTheFileNamedAfterItsIndex) {
  Write("0_first.json", GoodFile().dump());
  json one = GoodFile();
  // Leaves one wave against two in the other file, so a mix-up of the ships' files would show in
  // the counts.
  one["Waves"].erase(1);
  Write("1_second.json", one.dump());
  WaveLoader::LoadAll(ships, Vorlaine::Content::WaveSettings(), folder);
  EXPECT_EQ(ships[0].Waves.size(), 2u);
  EXPECT_EQ(ships[1].Waves.size(), 1u);
}

TEST_F(WaveFolderTest, AShipWithoutAFileOrWithTwoIsRefused) {
  Write("0_first.json", GoodFile().dump());
  // Ship 1 has no file yet. The two written next both begin with its index, and the loader must
  // refuse the choice rather than pick one.
  EXPECT_THROW(WaveLoader::LoadAll(ships, Vorlaine::Content::WaveSettings(), folder), WaveFileError);
  Write("1_second.json", GoodFile().dump());
  Write("1_again.json", GoodFile().dump());
  EXPECT_THROW(WaveLoader::LoadAll(ships, Vorlaine::Content::WaveSettings(), folder), WaveFileError);
}

TEST_F(WaveFolderTest, ABrokenFileIsNamedInTheRefusal) {
  Write("0_first.json", GoodFile().dump());
  // The first file is good, so the refusal must name the second. Place carries the full path and
  // the wave, Problem only what is wrong there.
  Write("1_second.json", "{\"Waves\": [{\"EnemyCount\": 2}]}");
  try {
    WaveLoader::LoadAll(ships, Vorlaine::Content::WaveSettings(), folder);
    FAIL() << "accepted";
  } catch (const WaveFileError& e) {
    EXPECT_EQ(e.Place(), (folder / "1_second.json").string() + ": wave 1");
    EXPECT_EQ(e.Problem(), "entry 'Parts' is missing");
  }
}

}  // namespace
