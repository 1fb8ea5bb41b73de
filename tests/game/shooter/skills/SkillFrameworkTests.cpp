#include <gtest/gtest.h>

#include <functional>

#include "support/SceneFixture.h"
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
  game->Pause();
  library->ComputeDamage();
  game->InGame();
  game->Lose();
  library->ComputeDamage();
  EXPECT_EQ(library->DamageTook, 2) << "still there for the result screen";
  game->Menu();
  EXPECT_EQ(library->DamageTook, 0);
  game->Tutorial();
  library->ComputeDamage();
  EXPECT_EQ(library->DamageTook, 0);
}

TEST_F(LibraryTest, LeavingPlayClearsTheEndOfRunFlags) {
  const std::function<void()> leaves[] = {[&] { game->Pause(); }, [&] { game->Win(); }, [&] { game->Menu(); }};
  for (const auto& leave : leaves) {
    game->InGame();
    library->Immortal = true;
    library->BossKilled = true;
    leave();
    EXPECT_FALSE(library->Immortal);
    EXPECT_FALSE(library->BossKilled);
  }
  game->Pause();
  library->Immortal = true;
  game->InGame();
  EXPECT_TRUE(library->Immortal) << "resuming is not leaving play";
}

TEST(BaseSkillDataTest, DescriptionShowsTheNextValueUntilTheTop) {
  BaseSkillData d;
  d.SkillDescription = "Fire & percent faster";
  d.LevelMax = 2;
  d.LevelUpValue = {0, 10, 20.5f};
  d.Cost = {0, 100, 200};
  d.Level = 0;
  EXPECT_EQ(d.GetCurrentDescription(), "Fire <color=#FFFFFF><size=40>10</color></size> percent faster");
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
  data->Data().SkillLevels[1] = 2;
  Engine::Transform& parent = scene.CreateObject("SkillsParent").GetTransform();
  manager.GetSkills(&parent);
  manager.GetSkills(&parent);
  StepFrames(2);
  EXPECT_EQ(parent.ChildCount(), 2u);
  EXPECT_EQ(CountingSkill::live, 2);
  EXPECT_EQ(CountingSkill::lastValue, 9) << "the level bought picks the value";
}

}  // namespace

#include <fstream>

#include "engine/core/Assets.h"
#include "game/shooter/skills/SkillAssets.h"

namespace {

using Shooter::Skills::LoadSkillAssets;
using Shooter::Skills::SkillAssetError;

TEST(SkillAssetsTest, TheShippedSkillsLoad) {
  const auto skills = LoadSkillAssets(Engine::AssetsDirectory() / "skills.json");
  ASSERT_EQ(skills.size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(skills[i].SkillID, i);
  EXPECT_EQ(skills[10].LevelUpValue[0], 100) << "the overheat skill is off at level 0";
}

TEST(SkillAssetsTest, ABrokenFileIsRefusedNamingTheEntry) {
  const std::string entry =
      R"("SkillKind": "k", "SkillSprite": "s", "SkillName": "n", "SkillName_FR": "n", "SkillDescription": "d", "SkillDescription_FR": "d")";
  struct Case {
    std::string skills;
    std::string error;
  };
  const Case cases[] = {
      {R"([{"SkillID": 12, )" + entry + R"(, "LevelMax": 1, "LevelUpValue": [0, 1], "Cost": [0, 1]}])",
       "skills[0].SkillID: 12 is outside 0..11"},
      {R"([{"SkillID": 3, )" + entry + R"(, "LevelMax": 2, "LevelUpValue": [0, 1], "Cost": [0, 1, 2]}])",
       "skills[0].LevelUpValue: needs LevelMax + 1 = 3 numbers"},
      {R"([{"SkillID": 1, )" + entry + R"(, "LevelMax": 1, "LevelUpValue": [0, 1], "Cost": [0, 1]}, {"SkillID": 1, )" +
           entry + R"(, "LevelMax": 1, "LevelUpValue": [0, 1], "Cost": [0, 1]}])",
       "skills[1].SkillID: 1 is used twice"},
      {R"([{"SkillID": 0, "LevelMax": 1}])", "skills[0].SkillKind: is missing"},
  };
  const auto path = std::filesystem::temp_directory_path() / "vorlaine_skills_test.json";
  for (const Case& c : cases) {
    std::ofstream(path) << R"({"skills": )" << c.skills << "}";
    try {
      LoadSkillAssets(path);
      ADD_FAILURE() << "accepted: " << c.skills;
    } catch (const SkillAssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  std::ofstream(path) << "{ not json";
  EXPECT_THROW(LoadSkillAssets(path), SkillAssetError);
}

}  // namespace
