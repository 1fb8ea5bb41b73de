// Each ship's super-skill in its overwhelm state: what it does when the state starts, what
// is left when it stops, and a run that ends while it is on (nothing lingers: no clone, no
// slowed enemy, no trail, no shuriken ring, no late chime).
#include <gtest/gtest.h>

#include <cmath>

#include "game/shooter/player/overwhelm/CopyCatBehaviour.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_LightSpeed.h"
#include "game/shooter/skills/BaseSkill.h"
#include "game/shooter/skills/ShurikenCreator.h"
#include "support/SkillFixture.h"

namespace {

using Vorlaine::Shooter::CopyCatBehaviour;
using Vorlaine::Shooter::EnemyBehaviour;

enum Ship { VANILLA = 0, DRIFTER = 1, MOLE = 2, SHINOBI = 3, WAR_MACHINE = 4, LEGEND = 5 };

class OverwhelmSkillTest : public SkillFixture {
 protected:
  // The state lasts the ship's 5 s of drain; this is past its end.
  void StepPastTheState() {
    Step(5.2f);
    ASSERT_FALSE(gun().m_Overwhelm);
  }
  std::vector<CopyCatBehaviour*> Clones() { return InPlay<CopyCatBehaviour>(); }
};

TEST_F(OverwhelmSkillTest, SuperNovaDeals20ToEveryEnemyAndBossInItsRadius) {
  StartQuietRunOf(VANILLA);
  EnemyBehaviour& inside = StillEnemy({2.5f, 0, 0});
  EnemyBehaviour& outside = StillEnemy({-3.6f, 0, 0});
  BossTarget& boss = PlaceBoss({0, 2.5f, 0});
  StepFrames(1);
  StartOverwhelm();
  StepFrames(1);
  EXPECT_EQ(inside.m_LifePoints, 10);
  EXPECT_EQ(boss.taken, 20);
  EXPECT_EQ(outside.m_LifePoints, 30);
  EXPECT_NE(scene.Find("SuperNova"), nullptr) << "the nova is shown";
  StepPastTheState();
  EXPECT_EQ(inside.m_LifePoints, 10) << "once per state";
}

TEST_F(OverwhelmSkillTest, LightSpeedSlowsTheEnemiesForTheStateAndGivesTheDashesBack) {
  StartQuietRunOf(DRIFTER);
  input().Dash();
  Step(0.35f);
  input().Dash();
  StepFrames(1);
  ASSERT_EQ(dash().DashCount(), dash().DashCountMax() - 2);
  EnemyBehaviour& enemy = Spawn(PoolType::ENEMY_DEFAULT, {-8, 4, 0});
  StartOverwhelm();
  EXPECT_EQ(dash().DashCount(), dash().DashCountMax());
  EXPECT_FLOAT_EQ(library().EnemySpeed, 0.1f);
  EXPECT_FLOAT_EQ(library().EnemyRotation, 0.01f);
  const glm::vec3 from = enemy.GetTransform().Position();
  StepFrames(1);
  EXPECT_NEAR(glm::length(enemy.GetTransform().Position() - from), enemy.m_Speed * 0.1f * FRAME_TIME, 1e-5f);
  Step(4);
  EXPECT_FLOAT_EQ(library().EnemySpeed, 0.1f) << "for as long as the state lasts";
  Kill(enemy);
  StepPastTheState();
  EXPECT_EQ(library().EnemySpeed, 1);
  EXPECT_EQ(library().EnemyRotation, 1);
}

TEST_F(OverwhelmSkillTest, FireworkThrowsTenMinesAt36DegreeSteps) {
  StartQuietRunOf(MOLE);
  StartOverwhelm();
  std::vector<float> angles;
  for (auto* mine : LiveBullets(PoolType::BULLET_MINE)) {
    const glm::vec3 d = mine->Direction();
    angles.push_back(std::fmod(std::round(std::atan2(d.y, d.x) * 57.29578f) + 360, 360.0f));
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<float>{0, 36, 72, 108, 144, 180, 216, 252, 288, 324}));
}

TEST_F(OverwhelmSkillTest, CopycatClonesFollowTheShipFireWithItAndCarryTheirSkills) {
  SetAllSkills(5);
  StartQuietRunOf(SHINOBI);
  StartOverwhelm();
  StepFrames(2);
  std::vector<CopyCatBehaviour*> clones = Clones();
  ASSERT_EQ(clones.size(), 3u);

  ship().GetTransform().SetPosition({2, 1, 0});
  ship().GetTransform().SetEulerAngles({0, 0, 40});
  StepFrames(1);
  std::vector<glm::vec2> offsets;
  for (CopyCatBehaviour* clone : clones) {
    offsets.push_back(glm::vec2(clone->GetTransform().Position() - shipPosition()));
    EXPECT_NEAR(clone->GetTransform().EulerAngles().z, 40, 1e-3f) << "turned with the ship";
    std::vector<Vorlaine::Shooter::Skills::BaseSkill*> skills;
    clone->GetGameObject().GetComponentsInChildren(skills);
    EXPECT_EQ(skills.size(), 12u) << "a full set of skills of its own";
  }
  for (glm::vec2 expected : {glm::vec2(0, 3), glm::vec2(-3, -2), glm::vec2(3, -2)})
    EXPECT_EQ(std::count_if(offsets.begin(), offsets.end(), [&](glm::vec2 o) { return glm::length(o - expected) < 1e-4f; }), 1)
        << expected.x << ", " << expected.y;

  // Each clone's shuriken skill makes its own ring; the player's makes one more.
  Step(0.25f);
  EXPECT_EQ(InPlay<Vorlaine::Shooter::Skills::ShurikenCreator>().size(), 4u);

  // The ship's gun is silent; the three clones fire its bullets while fire is held.
  const int before = pool(gun().m_BulletType).BusyCount();
  gun().m_IsShooting = true;
  StepFrames(1);
  EXPECT_EQ(pool(gun().m_BulletType).BusyCount(), before + 3);

  StepPastTheState();
  StepFrames(1);
  EXPECT_TRUE(Clones().empty());
}

TEST_F(OverwhelmSkillTest, BlazeTrailDropsABurningPieceEveryFourTenthsOfASecond) {
  StartQuietRunOf(WAR_MACHINE);
  StartOverwhelm();
  Step(2.1f);
  EXPECT_EQ(LiveBullets(PoolType::BLAZE_TRAIL).size(), 5u) << "at 0.4, 0.8, 1.2, 1.6 and 2.0 s";
  // An enemy that crosses a piece (the ship has flown on) is burnt.
  const glm::vec3 piece = LiveBullets(PoolType::BLAZE_TRAIL).front()->GetTransform().Position();
  ship().GetTransform().SetPosition(piece + glm::vec3(6, 0, 0));
  EnemyBehaviour& crossing = StillEnemy(piece + glm::vec3(0, 2, 0));
  crossing.GetTransform().SetPosition(piece);
  StepFrames(2);
  EXPECT_LT(crossing.m_LifePoints, 30);
  Kill(crossing);
  // Just past the state's end, the pieces of its last 2.5 s still burn; none comes after.
  Step(3);
  ASSERT_FALSE(gun().m_Overwhelm);
  const size_t left = LiveBullets(PoolType::BLAZE_TRAIL).size();
  EXPECT_GT(left, 0u);
  Step(0.5f);
  EXPECT_LT(LiveBullets(PoolType::BLAZE_TRAIL).size(), left);
  Step(2.1f);
  EXPECT_TRUE(LiveBullets(PoolType::BLAZE_TRAIL).empty());
}

struct RunEnd {
  Ship ship;
  bool toTheMenu;  // else the ship is lost and the results come
  friend void PrintTo(const RunEnd& e, std::ostream* os) { *os << "ship " << e.ship << (e.toTheMenu ? " to the menu" : " lost"); }
};

class RunEndedInTheState : public OverwhelmSkillTest, public ::testing::WithParamInterface<RunEnd> {};

TEST_P(RunEndedInTheState, LeavesNothingBehind) {
  SetAllSkills(5);
  SetLevelValue(GUARDIAN_ANGEL, 5, 0);
  StartQuietRunOf(GetParam().ship);
  Step(1);  // the legacy ship holds its first skill 2 s into the run
  StartOverwhelm();
  Step(1);
  gun().m_IsShooting = true;
  if (GetParam().toTheMenu) {
    Pause();
    pauseScreen().MainMenu();
  } else {
    ship().TakeDamage(ship().LifePoints());
  }
  Step(2);
  ASSERT_EQ(game().CurrentState, GetParam().toTheMenu ? Vorlaine::Core::State::MENU : Vorlaine::Core::State::RESULT);
  EXPECT_FALSE(gun().m_Overwhelm);
  EXPECT_TRUE(Clones().empty());
  EXPECT_TRUE(InPlay<Vorlaine::Shooter::Skills::ShurikenCreator>().empty());
  EXPECT_EQ(library().EnemySpeed, 1);
  EXPECT_EQ(library().EnemyRotation, 1);
  EXPECT_EQ(pool(PoolType::BLAZE_TRAIL).BusyCount(), 0);
  if (auto* lightSpeed = scene.FindObjectOfType<Vorlaine::Shooter::OverwhelmSkill_LightSpeed>()) {
    EXPECT_FALSE(lightSpeed->IsInvoking("ResetTime")) << "the end-of-state chime is not heard in the menus";
  }
}

INSTANTIATE_TEST_SUITE_P(Overwhelm, RunEndedInTheState,
                         ::testing::Values(RunEnd{VANILLA, true}, RunEnd{DRIFTER, true}, RunEnd{MOLE, true},
                                           RunEnd{SHINOBI, true}, RunEnd{WAR_MACHINE, true}, RunEnd{LEGEND, true},
                                           RunEnd{DRIFTER, false}, RunEnd{SHINOBI, false}, RunEnd{WAR_MACHINE, false}),
                         [](const auto& info) {
                           return "Ship" + std::to_string(info.param.ship) + (info.param.toTheMenu ? "ToTheMenu" : "Lost");
                         });

}  // namespace
