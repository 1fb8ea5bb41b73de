// The modifier skills in a run: the value each level bought writes where the game reads it,
// whole-number truncation of the level values, and a stored level above the top.
#include <gtest/gtest.h>

#include <functional>

#include "game/shooter/skills/GuardianAngelManager.h"
#include "game/shooter/skills/LifeDropManager.h"
#include "support/SkillFixture.h"

namespace {

using Vorlaine::Shooter::Skills::GuardianAngelManager;
using Vorlaine::Shooter::Skills::Library;
using Vorlaine::Shooter::Skills::LifeDropManager;

class PassiveSkillTest : public SkillFixture {};

struct Modifier {
  const char* skill;
  int id;
  std::function<float()> read;
  // At levels 0, 1 and 5: the values of the design's skill table, in the unit the game reads.
  float level0, level1, level5;
};

TEST_F(PassiveSkillTest, EachModifierWritesItsLevelsValue) {
  const Modifier modifiers[] = {
      {"shoot rate (fraction)", INCREASE_SHOOT_RATE, [] { return Library::Instance->ShootRate; }, 0, 0.1f, 0.5f},
      {"invincibility (seconds)", IMMORTAL_DELAY, [] { return Library::Instance->ImmortalDelay; }, 0, 0.2f, 1},
      {"free dash chance", FREE_DASH, [] { return Library::Instance->FreeDashChance; }, 0, 10, 50},
      {"guardian angel chance", GUARDIAN_ANGEL, [] { return GuardianAngelManager::Instance->SpawnChance(); }, 0, 5, 25},
      {"life drop chance", LIFE_DROP, [] { return LifeDropManager::Instance->SpawnChance(); }, 0, 3, 15},
      {"currency bonus (percent)", BOUNTY_HUNTER, [] { return Library::Instance->CurrencyBonus; }, 0, 5, 25},
  };
  for (int level : {0, 1, 5}) {
    SetAllSkills(level);
    StartQuietRunOf(0);
    for (const Modifier& m : modifiers) {
      SCOPED_TRACE(testing::Message() << m.skill << " at level " << level);
      EXPECT_FLOAT_EQ(m.read(), level == 0 ? m.level0 : level == 1 ? m.level1 : m.level5);
    }
    game().Menu();
    StepFrames(2);
  }
}

TEST_F(PassiveSkillTest, DoubleDamageOnOverheatDoublesAboveItsGaugeShare) {
  struct Case {
    int level;
    float gauge;
    bool doubled;
  };
  // Off at level 0 (100 %), above 90 % at level 1, above 50 % at level 5.
  const Case cases[] = {{0, 0.99f, false}, {1, 0.95f, true}, {1, 0.85f, false}, {5, 0.6f, true}, {5, 0.4f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", gauge " << c.gauge);
    SetAllSkills(c.level);
    StartQuietRunOf(0);
    // A full second of drain ahead: the gauge stays put for the frame that reads it.
    gun().m_OverwhelmWaitingTime = 1e6f;
    ship().m_OverwhelmCounter = c.gauge;
    StepFrames(1);
    EXPECT_EQ(library().OverheatSuperShot, c.doubled);
    auto* taken = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(PoolType::BULLET_DEFAULT);
    EXPECT_EQ(taken->GetComponent<Vorlaine::Shooter::BulletBehaviour>()->Damage(), c.doubled ? 2 : 1) << "a bullet fired now";
    game().Menu();
    StepFrames(2);
    EXPECT_FALSE(library().OverheatSuperShot) << "the skills of the finished run are gone with the menu's empty gauge";
  }
}

TEST_F(PassiveSkillTest, LevelValuesAreTruncatedToWholeUnitsWhereTheSkillCounts) {
  SetAllSkills(1);
  SetLevelValue(DAMAGE_AFTER_DASH, 1, 2.9f);
  SetLevelValue(IMMORTAL_DELAY, 1, 50.9f);
  SetLevelValue(INCREASE_SHOOT_RATE, 1, 33.7f);
  SetLevelValue(GUARDIAN_ANGEL, 1, 7.99f);
  StartQuietRunOf(0);
  EXPECT_FLOAT_EQ(library().ImmortalDelay, 0.5f);
  EXPECT_FLOAT_EQ(library().ShootRate, 0.33f);
  EXPECT_FLOAT_EQ(GuardianAngelManager::Instance->SpawnChance(), 7);
  input().Dash();
  Step(1.9f);
  EXPECT_TRUE(library().SuperShot);
  Step(0.2f);
  EXPECT_FALSE(library().SuperShot) << "a 2.9 s window lasts 2 s";
}

TEST_F(PassiveSkillTest, AStoredLevelAboveTheTopCountsAsTheTop) {
  SetAllSkills(9);
  StartQuietRunOf(0);
  EXPECT_FLOAT_EQ(library().ShootRate, 0.5f);
  EXPECT_FLOAT_EQ(library().CurrencyBonus, 25);
  EXPECT_EQ(save().SkillLevels[0], 9) << "the stored level stays as it was";
}

}  // namespace
