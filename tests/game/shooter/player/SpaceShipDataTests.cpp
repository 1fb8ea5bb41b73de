/*
 * Checks ship records from three sides: the defaults of an untouched record, the six shipped ships
 * as loaded, and the messages given for bad input. The error tests leave the shipped files alone:
 * BrokenShipTest changes parsed JSON in memory and passes the text to Parse, while ShipFolderTest
 * copies the folder to a temporary one and breaks the copy before LoadAll. Both turn a
 * SpaceShipDataError into a string, with "(loaded)" standing for success, so whole messages can be
 * compared. The expected ship values are written out here, so a change to the ship files may need
 * a matching change in this code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "support/TempFolder.h"

using namespace Vorlaine::Shooter;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter2D::AudioEvents;
namespace fs = std::filesystem;

namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string, which then
// fails in the JSON parse that both callers do next.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SpaceShipDataTest, AFreshRecordCarriesTheDefaults) {
  const SpaceShipData d;
  EXPECT_EQ(d.Index, 0);
  EXPECT_EQ(d.BGM, AudioEvents::None);
  EXPECT_EQ(d.Cost, 500);
  EXPECT_TRUE(d.UnlockWithCurrency);
  EXPECT_EQ(d.DashCount, 3);
  EXPECT_EQ(d.LifeCount, 3);
  EXPECT_EQ(d.Speed, 9.0f);
  EXPECT_EQ(d.SpaceShipName_ENG, "Vanilla");
  EXPECT_EQ(d.SpaceShipDescriptionOverHeat_FRA, "Lorem Ippsum");
  // Exact comparison works for these floats because the expected side is a float literal too.
  // Without the f suffix, 0.03 would be a double and would not match.
  EXPECT_EQ(d.OverheatPerShoot, 0.03f);
  EXPECT_EQ(d.OverheatDuration, 5.0f);
  EXPECT_EQ(d.ShootCooldown, 0.07f);
  EXPECT_EQ(d.BulletType, PoolType::BULLET_DEFAULT);
  EXPECT_FALSE(d.OverheatSkill);
  // An untouched ship colour is fully transparent while the floor is opaque black.
  // EveryShipLooksDifferent checks that the shipped ships set an alpha of 1.
  EXPECT_EQ(d.First_Color, Engine::Color(0, 0, 0, 0));
  EXPECT_EQ(d.FloorColor, Engine::Color(0, 0, 0, 1));
  EXPECT_EQ(d.TimePerWave, 10.0f);
  EXPECT_EQ(d.BossTime, 66.0f);
  EXPECT_EQ(d.TimeToGetFastAchievement, 150);
  EXPECT_FALSE(d.UseNegative);
}

class ShippedShipsTest : public ::testing::Test {
 protected:
  // The folder is loaded once for the whole suite. The tests share the result, so they must only
  // read it.
  static void SetUpTestSuite() { s_Ships = SpaceShipDataLoader::LoadAll(); }
  static inline std::vector<SpaceShipData> s_Ships;
};

TEST_F(ShippedShipsTest, SixShipsInIndexOrder) {
  // An assertion that stops the test, because the loop below indexes without a range check.
  ASSERT_EQ(s_Ships.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(s_Ships[i].Index, i);
}

TEST_F(ShippedShipsTest, EachShipHasItsAuthoredRole) {
  struct Role {
    const char* name;
    PoolType bullet;
    AudioEvents music;
    int lives, dashes;
    float speed, cooldown;
    const char* skill;
  };
  const Role roles[] = {
      {"Vanilla", PoolType::BULLET_DEFAULT, AudioEvents::BGM_Vanilla, 3, 3, 9, 0.07f, "OverwhelmSkill_SuperNova"},
      {"Drifter", PoolType::BOOMERANG_BULLET, AudioEvents::BGM_Drifter, 3, 4, 10.5f, 0.12f, "OverwhelmSkill_LightSpeed"},
      {"Mole", PoolType::BULLET_MINE, AudioEvents::BGM_Mole, 3, 2, 8, 0.30f, "OverwhelmSkill_Firework"},
      {"Shinobi", PoolType::PIERCING_BULLET, AudioEvents::BGM_Shinobi, 3, 5, 11, 0.09f, "OverwhelmSkill_Copycat"},
      {"War Machine", PoolType::BULLET_DESTROYER, AudioEvents::BGM_WarMachine, 6, 2, 7, 0.20f, "OverwhelmSkill_BlazeTrail"},
      {"Legend", PoolType::BOUNCING_BULLET, AudioEvents::BGM_Legend, 2, 3, 9.5f, 0.08f, "OverheatSkill_Legacy"},
  };
  for (const Role& r : roles) {
    // A row's place in the table is the ship's index: the "Mole" row is at offset 2 and is
    // compared with s_Ships[2]. Keep the rows in index order. With too few ships, at() throws
    // instead of reading past the end.
    const SpaceShipData& d = s_Ships.at(size_t(&r - roles));
    SCOPED_TRACE(r.name);
    EXPECT_EQ(d.SpaceShipName_ENG, r.name);
    EXPECT_EQ(d.BulletType, r.bullet);
    EXPECT_EQ(d.BGM, r.music);
    EXPECT_EQ(d.LifeCount, r.lives);
    EXPECT_EQ(d.DashCount, r.dashes);
    EXPECT_FLOAT_EQ(d.Speed, r.speed);
    EXPECT_FLOAT_EQ(d.ShootCooldown, r.cooldown);
    EXPECT_EQ(d.OverheatSkillName, r.skill);
    // How long continuous fire takes to overheat depends on the drain and the frame: the
    // scenario tests fly each ship to find out.
    EXPECT_FALSE(d.BGM_Name.empty());
    EXPECT_NE(d.SpaceShipName_FRA, "");
  }
  EXPECT_FALSE(s_Ships[5].UnlockWithCurrency) << "the legend is earned, not bought";
  // Index 3 is Shinobi, the one ship expected to use the negative look; the next line checks the
  // other five.
  EXPECT_TRUE(s_Ships[3].UseNegative);
  for (int i : {0, 1, 2, 4, 5}) EXPECT_FALSE(s_Ships[i].UseNegative);
}

TEST_F(ShippedShipsTest, EveryShipLooksDifferent) {
  std::set<std::string> firsts, floors;
  // The silhouette is compared as a whole: two ships may share a kind of shape as long as the
  // number of sides or the size differs.
  std::set<std::tuple<int, int, float, float>> shapes;
  for (const SpaceShipData& d : s_Ships) {
    firsts.insert(d.First_Color.ToHex());
    floors.insert(d.FloorColor.ToHex());
    shapes.insert({int(d.Visual.kind), d.Visual.sides, d.Visual.size.x, d.Visual.size.y});
    EXPECT_NE(d.First_Color, d.Second_Color) << d.SpaceShipName_ENG << ": player and enemy sides must differ";
    EXPECT_EQ(d.First_Color.a, 1.0f);
  }
  // A set drops duplicates, so six entries mean that no two ships share a value. One shared colour
  // would leave five.
  EXPECT_EQ(firsts.size(), 6u);
  EXPECT_EQ(floors.size(), 6u);
  EXPECT_EQ(shapes.size(), 6u);
}

// Takes a shipped file, changes one entry and expects the load to name it.
class BrokenShipTest : public ::testing::Test {
 protected:
  // Reads the file afresh on each call, so a change made for one case cannot carry over into the
  // next.
  static nlohmann::json Valid() {
    return nlohmann::json::parse(ReadText(SpaceShipDataLoader::DefaultFolder() / "0_vanilla.json"));
  }
  // The second argument of Parse is the name that messages begin with; no such file has to exist.
  // An exception of another type is not caught here and fails the test.
  static std::string ErrorOf(const std::string& text) {
    try {
      SpaceShipDataLoader::Parse(text, "ships/broken.json");
    } catch (const SpaceShipDataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
};

TEST_F(BrokenShipTest, TheMessageNamesFileEntryAndProblem) {
  struct Case {
    const char* entry;
    nlohmann::json value;  // null: remove the entry
    const char* expected;
  };
  // Numbers have to be judged before they are narrowed to the field's type: 1e-50 would become 0
  // as a float, and 3000000000 does not fit a 32-bit int, yet the message must quote them as
  // given. Nested problems carry a path, so DashGradient[0][1] is the time of the first stop.
  const Case cases[] = {
      {"Speed", -1, "ships/broken.json: Speed: -1 is outside 1..30"},
      {"Speed", 3e38, "ships/broken.json: Speed: 3e+38 is outside 1..30"},
      {"ShootCooldown", 1e-50, "ships/broken.json: ShootCooldown: 1e-50 is outside 0.02..5"},
      {"ShootCooldown", 0, "ships/broken.json: ShootCooldown: 0 is outside 0.02..5"},
      {"Cost", 3000000000ull, "ships/broken.json: Cost: 3000000000 is outside 0..1000000"},
      {"Cost", -9223372036854775807ll, "ships/broken.json: Cost: -9223372036854775807 is outside 0..1000000"},
      {"TimeToGetFastAchievement", 18446744073709551615ull,
       "ships/broken.json: TimeToGetFastAchievement: 18446744073709551615 is outside 1..36000"},
      {"LifeCount", nullptr, "ships/broken.json: LifeCount: missing"},
      {"LifeCount", 2.5, "ships/broken.json: LifeCount: expected a whole number, got 2.5"},
      {"Index", 6, "ships/broken.json: Index: 6 is outside 0..5"},
      {"DashCount", "3", "ships/broken.json: DashCount: expected a whole number, got \"3\""},
      {"UseNegative", 1, "ships/broken.json: UseNegative: expected true or false, got 1"},
      {"BGM", "BGM_Jazz", "ships/broken.json: BGM: \"BGM_Jazz\" is not a sound event"},
      {"BGM_Name", std::string(1000, 'x'), "ships/broken.json: BGM_Name: is longer than 60 characters"},
      {"BulletType", "BULLET_ENEMY", "ships/broken.json: BulletType: \"BULLET_ENEMY\" is not a player bullet"},
      {"BulletType", "LASER", "ships/broken.json: BulletType: \"LASER\" is not a pool type"},
      {"OverheatPerShoot", 1.5, "ships/broken.json: OverheatPerShoot: 1.5 is outside 0.001..1"},
      {"OverheatSkillName", "OverwhelmSkill_Legacy",
       "ships/broken.json: OverheatSkillName: \"OverwhelmSkill_Legacy\" is not an overwhelm skill"},
      {"First_Color", "#GG0000", "ships/broken.json: First_Color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
      {"DashGradient", nlohmann::json::array({{"#FFFFFF", 0.5}, {"#000000", 0.2}}),
       "ships/broken.json: DashGradient[1]: stop times must not decrease"},
      {"DashGradient", nlohmann::json::array(), "ships/broken.json: DashGradient: expected 1 to 8 items, got 0"},
      {"DashGradient", nlohmann::json::array({{"#FFFFFF", 2}}), "ships/broken.json: DashGradient[0][1]: 2 is outside 0..1"},
      {"Visual", {{"Shape", "Blob"}}, "ships/broken.json: Visual.Shape: \"Blob\" is not a shape"},
      {"Visual", {{"Shape", "Star"}, {"Sides", 5.5}}, "ships/broken.json: Visual.Sides: expected a whole number, got 5.5"},
      {"Visual", {{"Shape", "Star"}, {"Size", {1e30, 1}}}, "ships/broken.json: Visual.Size[0]: 1e+30 is outside 0.05..10"},
      {"Visual", {{"Shape", "Star"}, {"Colour", "#FFFFFF"}}, "ships/broken.json: Visual.Colour: unknown field"},
      {"WaveNames", nlohmann::json::array({"a"}), "ships/broken.json: WaveNames: unknown field"},
      {"SpaceShipName_FRA", "", "ships/broken.json: SpaceShipName_FRA: is empty"},
      {"Spead", 9, "ships/broken.json: Spead: unknown field"},
  };
  for (const Case& c : cases) {
    nlohmann::json j = Valid();
    // Null is used as the mark for removal, so a case cannot test a literal null. Any other value
    // replaces the entry whole, or adds it when the name is new, as with "Spead".
    if (c.value.is_null()) j.erase(c.entry);
    else j[c.entry] = c.value;
    EXPECT_EQ(ErrorOf(j.dump()), c.expected);
  }
}

TEST_F(BrokenShipTest, TextThatIsNotAShipObject) {
  EXPECT_EQ(ErrorOf("[1, 2]"), "ships/broken.json: expected an object, got a list of 2 items");
  EXPECT_EQ(ErrorOf("{\"Index\": 0,\n  \"Speed\": }"),
            "ships/broken.json: line 2, column 12: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal");
  // Written as raw text because a JSON object in memory cannot hold the same key twice. A plain
  // parse would quietly keep the last value, so the loader has to notice the repeat while reading.
  EXPECT_EQ(ErrorOf("{\"Index\": 0, \"Index\": 1}"), "ships/broken.json: Index: given twice");
  // 1e400 is beyond the largest double, about 1.8e308, so it fails while the text is being read,
  // before any range check. That is why the message gives a position instead of a field's limits.
  EXPECT_EQ(ErrorOf("{\"Speed\": 1e400}"), "ships/broken.json: line 1, column 11: the number 1e400 is too large");
  // So deep that printing it back (as the message once did) overflowed the stack.
  const std::string deep = std::string(200000, '[') + std::string(200000, ']');
  // rfind with position 0 finds the text just at the very start, so this checks how the message
  // begins and leaves the rest open.
  EXPECT_EQ(ErrorOf("{\"Speed\": " + deep + "}").rfind("ships/broken.json: Speed", 0), 0u);
  nlohmann::json ship = Valid();
  ship["Speed"] = nlohmann::json::array({nlohmann::json::array({nlohmann::json::array({1})})});
  // The message gives the kind and length of the outer list, not its contents, so its size does
  // not grow with the nesting.
  EXPECT_EQ(ErrorOf(ship.dump()), "ships/broken.json: Speed: expected a number, got a list of 1 items");
}

TEST_F(BrokenShipTest, TheShippedFileItselfLoadsAndKeepsItsValues) {
  // The same round trip through parse and dump as in the broken cases, but with nothing changed.
  // It shows that the errors above come from the edits and not from rewriting the text.
  const SpaceShipData d = SpaceShipDataLoader::Parse(Valid().dump(), "ships/0_vanilla.json");
  EXPECT_EQ(d.BGM, AudioEvents::BGM_Vanilla);
  EXPECT_EQ(d.BulletAudio, AudioEvents::Shoot);
  EXPECT_EQ(d.Visual.kind, Engine::ShapeKind::Triangle);
  EXPECT_EQ(d.First_Color.ToHex(false), "#35E8FF");
  // Each stop keys both colour and alpha: the dash trail fades out.
  EXPECT_FLOAT_EQ(d.DashGradient.Evaluate(0).a, 1.0f);
  EXPECT_FLOAT_EQ(d.DashGradient.Evaluate(1).a, 0.0f);
}

// A folder of ship files to break in different ways.
class ShipFolderTest : public ::testing::Test {
 protected:
  // Runs before each test, so each starts from a full copy of the shipped folder.
  void SetUp() override {
    for (const auto& f : fs::directory_iterator(SpaceShipDataLoader::DefaultFolder()))
      fs::copy_file(f.path(), m_Folder / f.path().filename());
  }
  std::string ErrorOfFolder() {
    try {
      SpaceShipDataLoader::LoadAll(m_Folder);
    } catch (const SpaceShipDataError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  // The text is read completely before the file is opened for writing, since opening it empties
  // it. The output stream is a temporary that closes at the end of its statement, so the file is
  // complete when the loader reads it.
  void Rewrite(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
    nlohmann::json j = nlohmann::json::parse(ReadText(m_Folder / file));
    change(j);
    std::ofstream(m_Folder / file) << j.dump(2);
  }
  // Must stay above m_Folder, which refers to a path inside it: members are initialised in the
  // order they are declared.
  const TempFolder m_Temp{"ships"};
  const fs::path& m_Folder = m_Temp.Path();
};

// The baseline for the tests below: an untouched copy loads, so their errors come from what they
// change.
TEST_F(ShipFolderTest, ACopyOfTheShippedFolderLoads) { EXPECT_EQ(ErrorOfFolder(), "(loaded)"); }

TEST_F(ShipFolderTest, AMissingShipStopsTheLoad) {
  // Indexes 0, 1, 2, 4 and 5 remain. No single file is at fault, so the message names the folder
  // and the first gap.
  fs::remove(m_Folder / "3_shinobi.json");
  EXPECT_EQ(ErrorOfFolder(), m_Folder.string() + ": no ship has index 3");
}

TEST_F(ShipFolderTest, TwoFilesWithOneIndexStopTheLoad) {
  // This also leaves index 4 without a ship, but the clash is what gets reported. The message
  // blames the war machine's file and names the drifter's as the first holder of index 1.
  Rewrite("4_war_machine.json", [](nlohmann::json& j) { j["Index"] = 1; });
  EXPECT_EQ(ErrorOfFolder(), (m_Folder / "4_war_machine.json").string() + ": Index: 1 is already the index of " +
                                 (m_Folder / "1_drifter.json").string());
}

TEST_F(ShipFolderTest, OneBrokenFileStopsTheWholeLoad) {
  // One bad entry in one of six files: the load throws, so the five good ships are not returned
  // either.
  Rewrite("2_mole.json", [](nlohmann::json& j) { j["ShootCooldown"] = 0; });
  EXPECT_EQ(ErrorOfFolder(), (m_Folder / "2_mole.json").string() + ": ShootCooldown: 0 is outside 0.02..5");
}

TEST_F(ShipFolderTest, AFolderWhereAShipFileShouldBeIsNamed) {
  fs::remove(m_Folder / "2_mole.json");
  // Creates a folder with a ship file's name and something inside it. It must be reported under
  // that name, not passed over and then reported as a missing index.
  fs::create_directories(m_Folder / "2_mole.json" / "inside");
  EXPECT_EQ(ErrorOfFolder(), (m_Folder / "2_mole.json").string() + ": is a folder, not a file");
}

TEST_F(ShipFolderTest, NoFolderNoShips) {
  fs::remove_all(m_Folder);
  EXPECT_EQ(ErrorOfFolder(), m_Folder.string() + ": is not a folder of ship files");
}

}  // namespace
