// The authored skills and super-skills: the twelve skills carry the values and prices of the
// game design with texts in both languages, each kind and each ship's super-skill has its
// template, and a name that has none is refused by name.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "game/content/OverwhelmTemplates.h"
#include "game/content/SkillTemplates.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"
#include "game/shooter/skills/BaseSkill.h"
#include "game/shooter/skills/SkillAssets.h"
#include "support/SceneFixture.h"

namespace {

using Vorlaine::Shooter::Skills::BaseSkillData;

// Checks the shipped skills and ships against names, values and prices written out by hand, so a
// changed number or a missing template fails a test. ShippedSkills loads the skill file and then
// attaches the templates; the tests compare each loaded record with its DESIGN row. ComponentOf
// builds a template in the fixture's scene to learn which component it really carries. The last
// test hands made-up records to the same two attach functions and reads the errors they throw.
struct DesignedSkill {
  const char* kind;
  std::vector<float> values;  // levels 0..5
  // One entry shorter than the values, since level 0 has no price here: costs[0] belongs to level
  // 1.
  std::vector<int> costs;     // levels 1..5
};

// The skill table of the game design, by ID.
const DesignedSkill DESIGN[] = {
    {"Skill_IncreaseShootRate", {0, 10, 20, 30, 40, 50}, {200, 400, 800, 1600, 3200}},
    {"Skill_ImmortalDelay", {0, 20, 40, 60, 80, 100}, {150, 300, 600, 1200, 2400}},
    {"Skill_FreeDash", {0, 10, 20, 30, 40, 50}, {200, 400, 800, 1600, 3200}},
    {"Skill_GuardianAngel", {0, 5, 10, 15, 20, 25}, {300, 600, 1200, 2400, 4800}},
    {"Skill_LifeDrop", {0, 3, 6, 9, 12, 15}, {300, 600, 1200, 2400, 4800}},
    {"Skill_BountyHunter", {0, 5, 10, 15, 20, 25}, {250, 500, 1000, 2000, 4000}},
    {"Skill_BulletsAfterDash", {0, 4, 6, 8, 10, 12}, {200, 400, 800, 1600, 3200}},
    {"Skill_DamageAfterDash", {0, 1, 2, 3, 4, 5}, {250, 500, 1000, 2000, 4000}},
    {"Skill_DashExplosion", {0, 1.5f, 2, 2.5f, 3, 3.5f}, {250, 500, 1000, 2000, 4000}},
    {"Skill_Kamikaze", {0, 2, 2.5f, 3, 3.5f, 4}, {250, 500, 1000, 2000, 4000}},
    {"Skill_DoubleDamageOnOverheat", {100, 90, 80, 70, 60, 50}, {300, 600, 1200, 2400, 4800}},
    {"Skill_Shuriken", {0, 2, 3, 4, 5, 6}, {300, 600, 1200, 2400, 4800}},
};

std::vector<BaseSkillData> ShippedSkills() {
  auto skills = Vorlaine::Shooter::Skills::LoadSkillAssets(Engine::AssetsDirectory() / "skills.json");
  // Works in place on the loaded records, so it must follow the load. The file name passed in
  // turns up at the front of the error text, as the refusal test shows.
  Vorlaine::Content::AttachSkillTemplates(skills, "skills.json");
  return skills;
}

class SkillContentTest : public SceneFixture {
 protected:
  // The class name of the component a template builds on its root.
  template <class Base>
  std::string ComponentOf(const Engine::ObjectTemplate& t) {
    Engine::GameObject& o = scene.Instantiate(t);
    Base* component = o.GetComponent<Base>();
    // "none" contains no skill's name, so a missing component fails the callers' substring checks
    // instead of dereferencing null.
    return component ? component->TypeName() : "none";
  }
};

TEST_F(SkillContentTest, TheTwelveSkillsAreTheDesignsWithTheirTemplates) {
  const std::vector<BaseSkillData> skills = ShippedSkills();
  ASSERT_EQ(skills.size(), 12u);
  for (const BaseSkillData& skill : skills) {
    // The row is picked by the record's own ID, not by its place in the file. IDs therefore have
    // to stay within 0 to 11, and a new skill needs its row at the index of its ID.
    const DesignedSkill& design = DESIGN[skill.SkillID];
    SCOPED_TRACE(design.kind);
    EXPECT_EQ(skill.SkillKind, design.kind);
    EXPECT_EQ(skill.LevelMax, 5);
    // Exact float comparison holds because whole numbers and halves such as 1.5 and 3.5 have exact
    // binary forms. A design value like 0.1 would need care with its literal.
    EXPECT_EQ(skill.LevelUpValue, design.values);
    // Cost is indexed by level, so its entry for level 0 is skipped: for Skill_FreeDash, Cost[1]
    // to Cost[5] must be 200 to 3200.
    EXPECT_EQ(std::vector<int>(skill.Cost.begin() + 1, skill.Cost.end()), design.costs);
    EXPECT_NE(ComponentOf<Vorlaine::Shooter::Skills::BaseSkill>(skill.Skill).find(design.kind), std::string::npos);
  }
}

TEST_F(SkillContentTest, EveryDescriptionShowsTheValueInBothLanguages) {
  // Taken by copy, because the body raises the level.
  for (BaseSkillData skill : ShippedSkills()) {
    SCOPED_TRACE(skill.SkillKind);
    EXPECT_FALSE(skill.SkillName.empty());
    EXPECT_FALSE(skill.SkillName_FR.empty());
    for (const std::string& text : {skill.SkillDescription, skill.SkillDescription_FR})
      EXPECT_EQ(std::count(text.begin(), text.end(), '&'), 1) << text;
    // GetCurrentDescription puts the value of the current level in place of '&'. At the top level
    // that is the last value, 50 for Skill_FreeDash or 15 for Skill_LifeDrop, and no '&' may
    // remain.
    skill.Level = skill.LevelMax;
    const std::string top = Vorlaine::Shooter::Skills::PlainNumber(skill.LevelUpValue.back());
    EXPECT_NE(skill.GetCurrentDescription().find(top), std::string::npos) << skill.GetCurrentDescription();
    EXPECT_EQ(skill.GetCurrentDescription().find('&'), std::string::npos);
  }
}

TEST_F(SkillContentTest, EveryShipHasItsSuperSkill) {
  auto ships = Vorlaine::Shooter::SpaceShipDataLoader::LoadAll();
  Vorlaine::Content::AttachOverwhelmSkills(ships);
  // Looked up by ship.Index, so the order here is that of the ship indices 0 to 5.
  const char* expected[] = {"OverwhelmSkill_SuperNova", "OverwhelmSkill_LightSpeed", "OverwhelmSkill_Firework",
                            "OverwhelmSkill_Copycat",   "OverwhelmSkill_BlazeTrail", "OverheatSkill_Legacy"};
  for (const auto& ship : ships)
    EXPECT_NE(ComponentOf<Vorlaine::Shooter::BaseOverwhelmSkill>(ship.OverheatSkill).find(expected[ship.Index]),
              std::string::npos)
        << ship.SpaceShipName_ENG;
}

TEST(SkillContentRefusal, ANameWithoutATemplateIsRefusedByName) {
  std::vector<BaseSkillData> skills(1);
  // The ID differs from the record's position, 0, so the message can only match if it quotes the
  // ID.
  skills[0].SkillID = 4;
  skills[0].SkillKind = "Skill_Teleport";
  try {
    Vorlaine::Content::AttachSkillTemplates(skills, "skills.json");
    // Reached only when nothing was thrown; without it, an accepted name would pass the test.
    ADD_FAILURE() << "accepted";
  } catch (const Vorlaine::Shooter::Skills::SkillAssetError& e) {
    EXPECT_STREQ(e.what(), "skills.json: skill 4: SkillKind \"Skill_Teleport\" is no skill");
  }

  std::vector<Vorlaine::Shooter::SpaceShipData> ships(1);
  ships[0].Index = 2;
  ships[0].OverheatSkillName = "OverwhelmSkill_Teleport";
  try {
    Vorlaine::Content::AttachOverwhelmSkills(ships);
    ADD_FAILURE() << "accepted";
  } catch (const Vorlaine::Shooter::SpaceShipDataError& e) {
    // The ship error also carries the offending field by itself; its text is checked only for the
    // ship's index and the bad name, not word for word.
    EXPECT_EQ(e.Field(), "OverheatSkillName");
    EXPECT_NE(std::string(e.what()).find("ship 2"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("OverwhelmSkill_Teleport"), std::string::npos) << e.what();
  }
}

}  // namespace
