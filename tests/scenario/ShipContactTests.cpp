// The ship meeting wave enemies and their bullets in the real scene: the repulsion of a hit,
// enemy bullets that end on the ship, the aim lock, and a run left right after the death.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/shooter/enemies/EnemyBullet.h"
#include "game/shooter/enemies/ShieldBehaviour.h"
#include "game/shooter/enemies/ShieldEnemyBehaviour.h"
#include "support/ArenaFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::EnemyBehaviour;
using Vorlaine::Shooter::EnemyBullet;

class ShipContactTest : public ArenaFixture {
 protected:
  void SetUp() override { StartQuietRun(); }
  float Distance(const EnemyBehaviour& e) { return glm::length(e.GetTransform().Position() - shipPosition()); }
};

TEST_F(ShipContactTest, AHitKnocksOutEveryEnemyWithinTheRepulsionRadiusForOneSecond) {
  ASSERT_EQ(ship().m_RepulsionRadius, 3);
  // One follower touches the ship; a protector stands inside the radius, a follower outside
  // (on the side the ship is not knocked back to).
  auto& touching = Spawn(PoolType::ENEMY_DEFAULT, {-0.5f, 0, 0});
  auto& inside = Spawn<Vorlaine::Shooter::ShieldEnemyBehaviour>(PoolType::ENEMY_SHIELD, {0, -2.5f, 0});
  auto& outside = Spawn(PoolType::ENEMY_DEFAULT, {-6, 0, 0});
  Step(0.1f);  // the contact, the 0.06 s grace window and the hit
  for (EnemyBehaviour* e : {&touching, static_cast<EnemyBehaviour*>(&inside)}) {
    EXPECT_EQ(e->m_Speed, 0) << e->GetGameObject().Name();
    EXPECT_EQ(e->m_RotationSpeed, 0) << e->GetGameObject().Name();
  }
  EXPECT_EQ(inside.m_Shield->ShieldRotationSpeed(), 0) << "the shield freezes with its owner";
  EXPECT_EQ(outside.m_Speed, outside.m_DefaultSpeed);
  Kill(touching);  // so that no second hit comes
  Step(0.3f);
  EXPECT_GT(Distance(inside), 2.5f + 1.0f) << "pushed 1.4 away from the ship";
  // The hit's slow motion stretches 0.05 s of game time over 0.5 s.
  Step(1.5f);
  EXPECT_EQ(inside.m_Speed, inside.m_DefaultSpeed);
  EXPECT_EQ(inside.m_Shield->ShieldRotationSpeed(), inside.m_DefaultShieldRotationSpeed);
}

struct BulletTouch {
  const char* what;
  bool destroyOnTouch;
  friend void PrintTo(const BulletTouch& t, std::ostream* os) { *os << t.what; }
};

class EnemyBulletTouch : public ShipContactTest, public ::testing::WithParamInterface<BulletTouch> {};

TEST_P(EnemyBulletTouch, HitsTheShipAndEndsWhenItSaysSo) {
  const int lives = ship().LifePoints();
  Engine::GameObject* o = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(PoolType::BULLET_ENEMY);
  o->GetTransform().SetPosition(shipPosition() + glm::vec3(0.2f, 0, 0));
  o->GetComponent<EnemyBullet>()->m_DestroyOnTouch = GetParam().destroyOnTouch;
  Step(0.2f);
  EXPECT_EQ(ship().LifePoints(), lives - 1);
  EXPECT_EQ(o->ActiveSelf(), !GetParam().destroyOnTouch);
}

INSTANTIATE_TEST_SUITE_P(ShipContact, EnemyBulletTouch,
                         ::testing::Values(BulletTouch{"DestroyedOnTouch", true}, BulletTouch{"KeptOnTouch", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShipContactTest, TheAimLocksOntoAnEnemyInTheAimLine) {
  // Off the aim line by less than the enemy's reach: the visor turns to the enemy itself.
  auto& target = Spawn(PoolType::ENEMY_DEFAULT, {6, 0.4f, 0});
  target.m_Speed = 0;
  HoldAim({1, 0});
  StepFrames(2);
  const glm::vec3 up = gun().m_Visor->GetTransform().Up();
  const glm::vec3 toTarget = glm::normalize(target.GetTransform().Position() - shipPosition());
  EXPECT_NEAR(up.x, toTarget.x, 1e-4f);
  EXPECT_NEAR(up.y, toTarget.y, 1e-4f);
  // With the enemy gone the visor follows the aim again.
  Kill(target);
  StepFrames(2);
  EXPECT_NEAR(gun().m_Visor->GetTransform().Up().y, 0, 1e-4f);
}

TEST_F(ShipContactTest, ARunLeftForTheMenuRightAfterTheLastLifeNeverReachesTheResult) {
  std::vector<State> states;
  listening.push_back(game().OnStateChanged.Subscribe([&](State s) { states.push_back(s); }));
  ship().m_LifePoints = 1;
  SpawnHostile(shipPosition());
  Step(0.2f);
  ASSERT_EQ(ship().LifePoints(), 0);
  Pause();
  ASSERT_EQ(game().CurrentState, State::PAUSE) << "the pause is open during the 1.5 s before the loss";
  pauseScreen().MainMenu();
  Step(3);
  EXPECT_EQ(game().CurrentState, State::MENU);
  EXPECT_EQ(states, (std::vector<State>{State::PAUSE, State::MENU})) << "no RESULT for the abandoned run";
}

}  // namespace
