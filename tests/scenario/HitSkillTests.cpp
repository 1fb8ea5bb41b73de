// The skills of a hit and of a kill: the kamikaze blast, the guardian angel, the life drop
// and its pick-up, and a fatal hit whose blast kills an enemy that could drop a life.
#include <gtest/gtest.h>

#include "game/shooter/skills/LifeDropManager.h"
#include "game/shooter/skills/LifePoint.h"
#include "support/SkillFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::EnemyBehaviour;
using Vorlaine::Shooter::Skills::LifeDropManager;
using Vorlaine::Shooter::Skills::LifePoint;

class HitSkillTest : public SkillFixture {
 protected:
  // Something hostile touches the ship once: the hit lands after the grace window.
  void HitTheShip() {
    Engine::GameObject& hostile = SpawnHostile(shipPosition() + glm::vec3(0.2f, 0, 0));
    Step(0.1f);
    scene.Destroy(hostile);
    StepFrames(1);
  }
  LifePoint* PickUp() { return scene.FindObjectOfType<LifePoint>(); }
};

TEST_F(HitSkillTest, AKamikazeBlastHurtsEveryEnemyAndBossInItsRadius) {
  struct Case {
    const char* what;
    bool superShot;
    int damage;
  };
  const Case cases[] = {{"a plain hit", false, 7}, {"a hit inside a double-damage window", true, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAllSkills(5);  // radius 4
    StartQuietRunOf(0);
    EnemyBehaviour& inside = StillEnemy({3.5f, 0, 0});
    EnemyBehaviour& beyond = StillEnemy({0, -4.6f, 0});
    BossTarget& boss = PlaceBoss({0, 3.5f, 0});
    if (c.superShot) library().EnableSuperShot(10);
    HitTheShip();
    EXPECT_EQ(inside.m_LifePoints, 30 - c.damage);
    EXPECT_EQ(boss.taken, c.damage);
    EXPECT_EQ(beyond.m_LifePoints, 30);
    EXPECT_NE(scene.Find("KamikazeExplosion"), nullptr) << "the blast is shown";
    game().Menu();
    scene.Destroy(boss.GetGameObject());
    Step(1.5f);  // the invincibility after the hit is over
  }
}

TEST_F(HitSkillTest, TheGuardianAngelSavesTheLifeButTheHitStillCounts) {
  struct Case {
    float chance;
    int livesLost;
  };
  // A chance of c succeeds when c is above a whole number drawn from 0 to 100.
  for (const Case& c : {Case{101, 0}, Case{0, 1}}) {
    SCOPED_TRACE(c.chance);
    SetAllSkills(5);
    SetLevelValue(GUARDIAN_ANGEL, 5, c.chance);
    StartQuietRunOf(0);
    EnemyBehaviour& near = StillEnemy({2, 2, 0});
    const int lives = ship().LifePoints();
    const int hits = library().DamageTook;
    HitTheShip();
    EXPECT_EQ(ship().LifePoints(), lives - c.livesLost);
    EXPECT_EQ(library().DamageTook, hits + 1);
    EXPECT_EQ(near.m_LifePoints, 30 - 7) << "the kamikaze blast goes off on a saved hit too";
    game().Menu();
    Step(1.5f);  // the invincibility after the hit is over
  }
}

TEST_F(HitSkillTest, ADroppedLifeFliesToTheShipAndHealsIt) {
  SetAllSkills(5);
  SetLevelValue(LIFE_DROP, 5, 101);
  StartQuietRunOf(0);
  Kill(StillEnemy({8, 0, 0}));
  StepFrames(1);
  EXPECT_EQ(PickUp(), nullptr) << "none at full life";

  ship().TakeDamage(1);
  ASSERT_EQ(ship().LifePoints(), 2);
  Kill(StillEnemy({8, 0, 0}));
  StepFrames(1);
  LifePoint* life = PickUp();
  ASSERT_NE(life, nullptr);
  EXPECT_EQ(life->GetTransform().Position(), glm::vec3(8, 0, 0)) << "where the enemy died";
  const size_t objects = scene.ObjectCount();
  Kill(StillEnemy({-8, 0, 0}));
  StepFrames(1);
  EXPECT_EQ(scene.ObjectCount(), objects) << "one pick-up at a time";

  // Waits out of reach; within 3 units it is grabbed, then flies at 15 units a second.
  ship().GetTransform().SetPosition({4.9f, 0, 0});
  Step(0.5f);
  EXPECT_EQ(life->GetTransform().Position(), glm::vec3(8, 0, 0));
  ship().GetTransform().SetPosition({5.1f, 0, 0});
  StepFrames(2);
  const float x = life->GetTransform().Position().x;
  StepFrames(1);
  EXPECT_NEAR(x - life->GetTransform().Position().x, 15 * FRAME_TIME, 1e-4f);
  Step(0.2f);
  EXPECT_EQ(ship().LifePoints(), 3);
  EXPECT_EQ(PickUp(), nullptr) << "used up on arrival";
}

TEST_F(HitSkillTest, AWaitingPickUpGoesWithTheRun) {
  SetAllSkills(5);
  SetLevelValue(LIFE_DROP, 5, 101);
  StartQuietRunOf(0);
  ship().TakeDamage(1);
  Kill(StillEnemy({8, 0, 0}));
  StepFrames(1);
  ASSERT_NE(PickUp(), nullptr);
  game().Menu();
  StepFrames(1);
  EXPECT_EQ(PickUp(), nullptr);
}

TEST_F(HitSkillTest, AFatalHitWhoseBlastKillsAnEnemyBringsNoLifeBack) {
  SetAllSkills(5);
  SetLevelValue(LIFE_DROP, 5, 101);
  SetLevelValue(GUARDIAN_ANGEL, 5, 0);
  StartQuietRunOf(0);
  int results = 0;
  listening.push_back(game().OnStateChanged.Subscribe([&](State s) { results += s == State::RESULT; }));
  ship().m_LifePoints = 1;
  StillEnemy({2, 0, 0}, 1);
  HitTheShip();
  ASSERT_EQ(ship().LifePoints(), 0);
  EXPECT_EQ(LifeDropManager::Instance->m_LifeInstance.Get(), nullptr) << "no life for a lost ship";
  Step(1.0f);
  EXPECT_EQ(ship().LifePoints(), 0);
  Step(4);
  EXPECT_EQ(results, 1) << "the run ends once";
  EXPECT_EQ(ship().LifePoints(), 0);
}

TEST_F(HitSkillTest, EveryTopSkillTogetherStillLetsAShipThatStandsStillBeLost) {
  // Vanilla's own waves; the ship neither moves nor fires, so the skills of hits and kills
  // (kamikaze, guardian angel, invincibility, life drop) are all it has.
  SetAllSkills(5);
  save().FirstOverheat = true;
  StartRun(0);
  for (int second = 0; second < 300 && game().CurrentState == State::INGAME; ++second) Step(1);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_FALSE(game().HasWon);
  EXPECT_EQ(ship().LifePoints(), 0);
}

}  // namespace
