/*
 * Tests the skill system from its run-time flags to the file it is loaded from. The first part
 * drives Library through GameManager's state changes and simulated time, checks the texts and
 * costs BaseSkillData derives from a level, and has SkillManager build skill objects under a
 * parent. The second part loads the shipped skills.json, then breaks it one value at a time and
 * compares the full error message, so the wording of those messages is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/shooter/skills/BaseSkill.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/SkillManager.h"

using namespace Vorlaine;
using Core::State;
using Shooter::Skills::BaseSkill;
using Shooter::Skills::BaseSkillData;
using Shooter::Skills::Library;
using Shooter::Skills::SkillManager;

namespace {

class LibraryTest : public SceneFixture {
 protected:
  LibraryTest() {
    Engine::GameObject& managers = scene.CreateObject("Managers");
    data = &managers.AddComponent<Core::DataManager>();
    game = &managers.AddComponent<Core::GameManager>();
    library = &managers.AddComponent<Library>();
    // One frame lets the three components start before a test changes state or sets flags on them.
    StepFrames(1);
  }
  Core::DataManager* data;
  Core::GameManager* game;
  Library* library;
};

TEST_F(LibraryTest, SuperShotWindowRestartsWithEachCall) {
  library->EnableSuperShot(0.05f);
  EXPECT_FALSE(library->SuperShot) << "windows under 0.1 s change nothing";
  library->EnableSuperShot(2);
  // The second call comes at 0.5 s and moves the end to 1.5 s. The checks at 1.4 s and 1.6 s sit
  // on either side of it, while the first window alone would have lasted until 2 s.
  Step(0.5f);
  library->EnableSuperShot(1);
  Step(0.9f);
  EXPECT_TRUE(library->SuperShot);
  Step(0.2f);
  EXPECT_FALSE(library->SuperShot) << "the flag falls 1 s after the latest call, before the first window's end";
}

TEST_F(LibraryTest, HitsCountOnlyInPlayAndClearWhenResultIsLeft) {
  game->InGame();
  library->ComputeDamage();
  library->ComputeDamage();
  // Of the five hits up to the result screen, only the two made in play count; those made while
  // paused and after losing are ignored.
  game->Pause();
  library->ComputeDamage();
  game->InGame();
  game->Lose();
  library->ComputeDamage();
  EXPECT_EQ(library->DamageTook, 2) << "still there for the result screen";
  // Going from the result to the menu is what clears the count, so the result screen can still
  // read it until then.
  game->Menu();
  EXPECT_EQ(library->DamageTook, 0);
  game->Tutorial();
  library->ComputeDamage();
  EXPECT_EQ(library->DamageTook, 0);
}

TEST_F(LibraryTest, LeavingPlayClearsTheEndOfRunFlags) {
  const std::function<void()> leaves[] = {[&] { game->Pause(); }, [&] { game->Win(); }, [&] { game->Menu(); }};
  for (const auto& leave : leaves) {
    // Play is entered anew for each way out, because the flags are cleared on the change from play
    // to another state.
    game->InGame();
    library->Immortal = true;
    library->BossKilled = true;
    leave();
    EXPECT_FALSE(library->Immortal);
    EXPECT_FALSE(library->BossKilled);
  }
  // The flag is raised while already paused, so nothing but the return to play could clear it.
  game->Pause();
  library->Immortal = true;
  game->InGame();
  EXPECT_TRUE(library->Immortal) << "resuming is not leaving play";
}

TEST(BaseSkillDataTest, DescriptionShowsTheNextValueUntilTheTop) {
  BaseSkillData d;
  d.SkillDescription = "Fire & percent faster";
  d.LevelMax = 2;
  // Both arrays are indexed by level, with entry 0 for a skill not yet bought. At level 0 the text
  // and the cost come from entry 1, 10 and 100; at the top level 2 the text shows the current
  // entry, 20.5, without markup.
  d.LevelUpValue = {0, 10, 20.5f};
  d.Cost = {0, 100, 200};
  d.Level = 0;
  EXPECT_EQ(d.GetCurrentDescription(), "Fire <color=#FFFFFF><size=40>10</color></size> percent faster");
  // What the shop's label shows of it: the words at the label's size in its own colour, the
  // next level's value alone in white at size 40.
  std::vector<Engine::UI::RichTextElement> shown;
  Engine::UI::RichTextParser().Parse(d.GetCurrentDescription(), 24, true, shown);
  std::string visible;
  for (const auto& e : shown) {
    visible += char(e.character);
    // The sentence has no digits of its own, so a 1 or a 0 can only belong to the inserted value.
    const bool value = e.character == '1' || e.character == '0';
    SCOPED_TRACE(std::string(1, char(e.character)));
    EXPECT_FLOAT_EQ(e.size, value ? 40 : 24);
    EXPECT_EQ(e.hasColor, value);
    if (value) {
      EXPECT_EQ(e.color, Engine::Color::white);
    }
  }
  EXPECT_EQ(visible, "Fire 10 percent faster");
  EXPECT_EQ(d.GetCost(), 100);
  EXPECT_TRUE(d.CanBuy());
  d.Level = 2;
  EXPECT_EQ(d.GetCurrentDescription(), "Fire 20.5 percent faster");
  EXPECT_FALSE(d.CanBuy());
}

class CountingSkill : public BaseSkill {
 public:
  static inline int live = 0;
  static inline float lastValue = -1;
  void Trigger() override {}

 protected:
  // The value is read at the moment of subscribing, so the skill must have been given its level
  // before that. live goes up here and down in UnSubscribe, which leaves it at the number of
  // skills currently attached.
  void Subscribe() override {
    ++live;
    lastValue = LevelValue();
  }
  void UnSubscribe() override { --live; }
};

TEST_F(LibraryTest, GetSkillsLeavesOneComponentPerSkill) {
  auto& manager = scene.CreateObject("Skills").AddComponent<SkillManager>();
  for (int id : {0, 1}) {
    BaseSkillData d;
    d.SkillID = id;
    d.LevelUpValue = {3, 6, 9, 12, 15, 18};
    d.Cost = {0, 1, 2, 3, 4, 5};
    d.Skill = Engine::ObjectTemplate("Skill", [](Engine::GameObject& root) { root.AddComponent<CountingSkill>(); });
    manager.DefaultSkills.push_back(d);
  }
  // Skill 1 is at level 2, so its value is LevelUpValue[2] = 9. Skill 0 stays at level 0 and would
  // give 3; it is attached first, so lastValue ends with skill 1.
  data->Data().SkillLevels[1] = 2;
  Engine::Transform& parent = scene.CreateObject("SkillsParent").GetTransform();
  manager.GetSkills(&parent);
  // The second call has to replace the first set and not add to it. The frames that follow let the
  // old objects finish going away before the children are counted.
  manager.GetSkills(&parent);
  StepFrames(2);
  EXPECT_EQ(parent.ChildCount(), 2u);
  EXPECT_EQ(CountingSkill::live, 2);
  EXPECT_EQ(CountingSkill::lastValue, 9) << "the level bought picks the value";
}

TEST_F(LibraryTest, GetSkillsLogsAndSkipsAnEntryWithoutItsTemplate) {
  auto& manager = scene.CreateObject("Skills").AddComponent<SkillManager>();
  for (int id : {0, 1, 2}) {
    BaseSkillData d;
    d.SkillID = id;
    d.SkillName = "Skill " + std::to_string(id);
    // The entry without a template is the middle one, so the skill after it shows that the loop
    // goes on.
    if (id != 1)
      d.Skill = Engine::ObjectTemplate("Skill", [](Engine::GameObject& root) { root.AddComponent<CountingSkill>(); });
    manager.DefaultSkills.push_back(d);
  }
  Engine::Transform& parent = scene.CreateObject("SkillsParent").GetTransform();
  // Quiet mode covers only the call that is expected to complain; the capture still receives the
  // line.
  Engine::Log::SetQuiet(true);
  Engine::Log::Capture log;
  manager.GetSkills(&parent);
  Engine::Log::SetQuiet(false);
  StepFrames(1);
  EXPECT_EQ(parent.ChildCount(), 2u) << "the skills around it are still attached";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[SkillManager] skill 1 ('Skill 1') has no skill template; skipped");
}

}  // namespace

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "game/shooter/skills/SkillAssets.h"
#include "support/TempFolder.h"

namespace {

using Shooter::Skills::LoadSkillAssets;
using Shooter::Skills::ParseSkillAssets;
using Shooter::Skills::SkillAssetError;

TEST(SkillAssetsTest, TheShippedSkillsLoad) {
  const auto skills = LoadSkillAssets(Engine::AssetsDirectory() / "skills.json");
  ASSERT_EQ(skills.size(), 12u);
  // Skills come back in id order, so an id can serve as the index into the list.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(skills[i].SkillID, i);
  EXPECT_EQ(skills[10].LevelUpValue[0], 100) << "the overheat skill is off at level 0";
}

// The shipped file with one value changed, so each case breaks exactly one rule.
class BrokenSkillsTest : public ::testing::Test {
 protected:
  static nlohmann::json Shipped() {
    std::ifstream in(Engine::AssetsDirectory() / "skills.json");
    return nlohmann::json::parse(in);
  }
  // Returns the error text, or a marker that equals none of the expected messages when the text
  // loads. An exception of another type is not caught here and fails the test.
  static std::string ErrorOf(const std::string& text) {
    try {
      ParseSkillAssets(text, "skills.json");
    } catch (const SkillAssetError& e) {
      return e.what();
    }
    return "(loaded)";
  }
};

TEST_F(BrokenSkillsTest, TheMessageNamesFileFieldAndProblem) {
  struct Case {
    const char* pointer;
    nlohmann::json value;  // null: the field is removed
    const char* expected;
  };
  // Where several fields are tied together, the error names the one that no longer fits. LevelMax
  // 2 is within range itself, but then LevelUpValue needs one entry for level 0 and two more, 3 in
  // all, and the file has 6.
  const Case cases[] = {
      {"/skills/3/SkillID", 12, "skills.json: skills[3].SkillID: 12 is outside 0..11"},
      {"/skills/3/SkillID", 1, "skills.json: skills[3].SkillID: 1 is used twice"},
      {"/skills/3/SkillKind", nullptr, "skills.json: skills[3].SkillKind: missing"},
      {"/skills/3/SkillKind", "Skill_GardianAngel", "skills.json: skills[3].SkillKind: \"Skill_GardianAngel\" is not a skill"},
      {"/skills/3/SkillName", "", "skills.json: skills[3].SkillName: is empty"},
      {"/skills/3/SkillName", 7, "skills.json: skills[3].SkillName: expected a text, got 7"},
      {"/skills/3/LevelMax", 2, "skills.json: skills[3].LevelUpValue: expected 3 items, got 6"},
      {"/skills/3/LevelMax", 6, "skills.json: skills[3].LevelMax: 6 is outside 1..5"},
      // 2^32 + 5 would wrap to 5 as a 32-bit int and pass with the authored arrays.
      {"/skills/3/LevelMax", 4294967301ull, "skills.json: skills[3].LevelMax: 4294967301 is outside 1..5"},
      {"/skills/3/Cost/2", 3000000000ull, "skills.json: skills[3].Cost[2]: 3000000000 is outside 0..1000000"},
      {"/skills/3/Cost/2", 2.5, "skills.json: skills[3].Cost[2]: expected a whole number, got 2.5"},
      {"/skills/3/LevelUpValue/1", 1e39, "skills.json: skills[3].LevelUpValue[1]: 1e+39 is outside 0..1000"},
      {"/skills/3/LevelUpValue/1", -5, "skills.json: skills[3].LevelUpValue[1]: -5 is outside 0..1000"},
      {"/skills/3/Levelmax", 5, "skills.json: skills[3].Levelmax: unknown field"},
      {"/skils", nlohmann::json::array(), "skills.json: skils: unknown field"},
      {"/skills/11", nullptr, "skills.json: skills: expected 12 items, got 11"},
      {"/skills", nullptr, "skills.json: skills: missing"},
  };
  for (const Case& c : cases) {
    nlohmann::json j = Shipped();
    const nlohmann::json::json_pointer at(c.pointer);
    // Removing a value needs its container: an array erases by index, so "/skills/11" turns its
    // last part into the number 11, while an object erases by key.
    nlohmann::json& parent = j[at.parent_pointer()];
    // Assigning through the pointer also creates a key that is not there yet, which is how the
    // unknown-field cases get their extra field.
    if (!c.value.is_null()) j[at] = c.value;
    else if (parent.is_array()) parent.erase(std::stoul(at.back()));
    else parent.erase(at.back());
    EXPECT_EQ(ErrorOf(j.dump()), c.expected) << c.pointer;
  }
}

TEST_F(BrokenSkillsTest, TextsThatAreNoSkillFile) {
  EXPECT_EQ(ErrorOf("{ not json"), "skills.json: line 1, column 4: syntax error while parsing object key - invalid literal; last read: '{ no'; expected string literal");
  EXPECT_EQ(ErrorOf("[]"), "skills.json: expected an object, got a list of 0 items");
  // 100000 nested lists would strain a parser or a check that recurses without a limit; the reader
  // must stop at 32 levels with an ordinary error.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The full path is long, so only its start is compared: 13 characters of file name and
  // separator, 6 for "skills" and 11 times 3 for the indices make 52.
  EXPECT_EQ(ErrorOf(R"({"skills": )" + deep + "}").substr(0, 52), "skills.json: skills[0][0][0][0][0][0][0][0][0][0][0]");
  EXPECT_NE(ErrorOf(R"({"skills": )" + deep + "}").find(": nested deeper than 32 levels"), std::string::npos);
  const TempFolder temp("skills");
  const auto folder = temp / "skills.json";
  // Creates a folder under the file's name, so the path exists but cannot be read as a file.
  std::filesystem::create_directories(folder);
  try {
    LoadSkillAssets(folder);
    // Reached only if the load returned without throwing.
    ADD_FAILURE() << "a folder loaded";
  } catch (const SkillAssetError& e) {
    EXPECT_EQ(std::string(e.what()), folder.string() + ": is a folder, not a file");
  }
}

}  // namespace
