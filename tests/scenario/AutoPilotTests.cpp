// The built-in pilot flying the real ship through the on-screen joysticks and the dash
// button, against stand-ins for what hurts a ship: circles tagged "Enemy" or "EnemyBullet"
// and a long bar such as a laser fence, moving as the test says. The run has no waves, so
// nothing else is in the arena.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/content/AutoPilot.h"
#include "game/content/Layers.h"
#include "game/content/PilotSenses.h"
#include "game/content/PilotSteering.h"
#include "game/module/pooling/PoolManager.h"
#include "support/GameSceneFixture.h"
#include "support/InputDriver.h"

namespace {

using Vorlaine::Content::AutoPilot;
using Vorlaine::Content::PilotSenses;
using Vorlaine::Content::PilotSteering;

// Moves its object in a straight line.
class Drift : public Engine::Component {
 public:
  explicit Drift(glm::vec2 velocity) : m_Velocity(velocity) {}
  void Update() override {
    Engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + glm::vec3(m_Velocity, 0) * Engine::Time::DeltaTime());
  }

 private:
  glm::vec2 m_Velocity;
};

// Turns its object about its own position.
class Spin : public Engine::Component {
 public:
  explicit Spin(float degreesPerSecond) : m_Speed(degreesPerSecond) {}
  void Update() override { GetTransform().Rotate({0, 0, m_Speed * Engine::Time::DeltaTime()}); }

 private:
  float m_Speed;
};

class AutoPilotTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    for (auto& ship : content.ships) ship.Waves.clear();
    StartRun(0);
    Step(1.2f);                   // the run-start scale-in is over
    save().FirstOverheat = true;  // no first-overheat freeze in the middle of a test
    listening.push_back(ship().OnTakeDamage.Subscribe([this] { ++hits; }));
    listening.push_back(ship().OnDash.Subscribe([this] { ++dashes; }));
    listening.push_back(ship().OnShoot.Subscribe([this] { ++shots; }));
    pilot = &scene.CreateObject("AutoPilot").AddComponent<AutoPilot>();
  }

  Engine::GameObject& Hostile(glm::vec2 at, glm::vec2 velocity = glm::vec2(0), const char* tag = "Enemy") {
    Engine::GameObject& o = SpawnHostile(glm::vec3(at, 0), tag);
    if (velocity != glm::vec2(0)) o.AddComponent<Drift>(velocity);
    return o;
  }
  // A bar across the arena that hurts the ship: what a laser fence is to it.
  Engine::GameObject& Bar(glm::vec2 centre, glm::vec2 size, const char* tag) {
    Engine::GameObject& o = scene.CreateObject("Bar");
    o.SetTag(tag);
    o.GetTransform().SetPosition(glm::vec3(centre, 0));
    o.AddComponent<Engine::BoxCollider2D>(size);
    return o;
  }
  glm::vec2 Ship() { return glm::vec2(shipPosition()); }
  float DistanceTo(const Engine::GameObject& o) { return o.GetComponent<Engine::Collider2D>()->Distance(Ship()); }

  AutoPilot* pilot = nullptr;
  int hits = 0;
  int dashes = 0;
  int shots = 0;
  std::vector<Engine::ScopedConnection> listening;
};

TEST_F(AutoPilotTest, AimsAtTheNearestEnemyAndFiresThroughTheAimJoystick) {
  Hostile({-3, 2});
  Hostile({10, -5});
  Step(1.0f);
  EXPECT_TRUE(input().m_AimJoystick->IsDragging());
  EXPECT_TRUE(input().IsShooting);
  EXPECT_GT(shots, 5);
  const glm::vec2 toNearest = glm::normalize(glm::vec2(-3, 2) - Ship());
  const float off = glm::degrees(std::acos(glm::dot(toNearest, glm::normalize(input().Aim))));
  EXPECT_LT(off, AutoPilot::AIM_WANDER + 1) << "aim off the nearer enemy by " << off << " degrees";
}

TEST_F(AutoPilotTest, NeverTakesAHazardForATarget) {
  // A disc-like hazard, tagged as enemies are but out of the bullets' reach, nearer than
  // the enemy.
  Hostile({2.5f, -2}).SetLayer(Vorlaine::Content::Layers::HAZARDS);
  Hostile({-6, 2});
  Step(1.0f);
  const glm::vec2 toEnemy = glm::normalize(glm::vec2(-6, 2) - Ship());
  const float off = glm::degrees(std::acos(glm::dot(toEnemy, glm::normalize(input().Aim))));
  EXPECT_LT(off, AutoPilot::AIM_WANDER + 1) << "aim off the enemy by " << off << " degrees";
}

TEST_F(AutoPilotTest, KeepsItsDistanceFromTheTarget) {
  struct Case {
    const char* what;
    glm::vec2 enemy;
  };
  const Case cases[] = {{"too close", {1.8f, 0}}, {"too far", {10.5f, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::GameObject& enemy = Hostile(c.enemy);
    Step(3.0f);
    const float d = DistanceTo(enemy);
    EXPECT_GE(d, PilotSteering::KEEP_MIN - 0.5f);
    EXPECT_LE(d, PilotSteering::KEEP_MAX + 0.5f);
    scene.Destroy(enemy);
    Step(0.1f);
  }
  EXPECT_EQ(hits, 0);
}

TEST_F(AutoPilotTest, SteersOutOfTheWayOfBulletsFromEverySide) {
  // Volleys of three bullets at 8 units a second from 7 units away, one side after another.
  const glm::vec2 sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}};
  for (const glm::vec2 side : sides) {
    SCOPED_TRACE(testing::Message() << "from (" << side.x << ", " << side.y << ")");
    const glm::vec2 across(-side.y, side.x);
    for (int i = -1; i <= 1; ++i) Hostile(Ship() + side * 7.0f + across * (0.6f * i), -side * 8.0f, "EnemyBullet");
    Step(1.5f);
    EXPECT_EQ(hits, 0);
  }
}

TEST_F(AutoPilotTest, KeepsClearOfALongBarWhoseCentreIsFarAway) {
  // Its centre is 10 units off; its near end passes a unit above the ship. As a hazard it
  // only hurts; as an enemy it is the target too, whose distance is kept from its outline.
  for (const char* tag : {"EnemyBullet", "Enemy"}) {
    SCOPED_TRACE(tag);
    Engine::GameObject& bar = Bar(Ship() + glm::vec2(10, 1), {30, 0.3f}, tag);
    ASSERT_LT(DistanceTo(bar), 1.0f);
    Step(1.0f);
    EXPECT_GT(DistanceTo(bar), PilotSteering::CLEARANCE);
    EXPECT_EQ(hits, 0);
    scene.Destroy(bar);
    Step(0.5f);
  }
}

TEST_F(AutoPilotTest, KeepsOutOfWhereAHazardIsAboutToStrike) {
  // A laser warming up across the ship's place: harmless yet, shown on the warnings layer.
  Engine::GameObject& warning = Bar(Ship(), {0.2f, 14}, "Untagged");
  warning.SetLayer(Vorlaine::Content::Layers::WARNINGS);
  Step(1.0f);
  EXPECT_GT(DistanceTo(warning), PilotSteering::CLEARANCE);
}

TEST_F(AutoPilotTest, KeepsClearOfABarSweepingRound) {
  // Sixteen units long, turning at 200 degrees a second about its middle two and a half
  // units above the ship: its ends go three times as fast as the ship, which must see the
  // turn coming and leave the circle the bar sweeps, not run before it.
  Engine::GameObject& bar = Bar(Ship() + glm::vec2(0, 2.5f), {16, 0.3f}, "EnemyBullet");
  bar.GetTransform().SetLocalEulerAngles({0, 0, 60});
  bar.AddComponent<Spin>(200.0f);
  Step(4.0f);
  EXPECT_EQ(hits, 0);
}

TEST_F(AutoPilotTest, DashesOutOfARingThatLeavesNoWayOut) {
  // Eight enemies 1.5 units around the ship: every gap is narrower than the ship.
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(45.0f * i);
    Hostile(Ship() + 1.5f * glm::vec2(std::cos(a), std::sin(a)));
  }
  const glm::vec2 centre = Ship();
  Step(1.0f);
  EXPECT_GE(dashes, 1);
  EXPECT_GT(glm::length(Ship() - centre), 2.5f) << "out of the ring";
  EXPECT_EQ(hits, 0);
}

TEST_F(AutoPilotTest, BeatsAProtectorByGoingBehindItsShield) {
  // A real protector: its shield turns to face the ship and stops every bullet.
  Engine::GameObject& protector =
      *Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(Vorlaine::Module::Pooling::PoolType::ENEMY_SHIELD);
  protector.GetTransform().SetPosition({7, 2, 0});
  Step(12.0f);
  EXPECT_FALSE(protector.ActiveSelf()) << "killed and back in its pool";
  EXPECT_GE(dashes, 1);
}

TEST_F(AutoPilotTest, WhatAppearsIsNoticedOnlyAfterAReactionTime) {
  PilotSenses senses;
  std::minstd_rand chance(7);
  // Appearing one after another, each gets a reaction time of its own.
  std::set<int> framesWatched;
  for (int i = 0; i < 6; ++i) {
    Hostile(Ship() + glm::vec2(3, -2.5f + i), glm::vec2(0), "EnemyBullet");
    float watched = 0;
    for (;;) {
      StepFrames(1);
      senses.Look(Ship(), FRAME_TIME, chance);
      if (senses.Threats().size() == static_cast<size_t>(i + 1)) break;
      watched += FRAME_TIME;
      ASSERT_LT(watched, 1.0f) << "never noticed";
    }
    SCOPED_TRACE(i);
    EXPECT_GE(watched, PilotSenses::FASTEST_REACTION - FRAME_TIME);
    EXPECT_LE(watched, PilotSenses::SLOWEST_REACTION + FRAME_TIME);
    framesWatched.insert(static_cast<int>(std::lround(watched / FRAME_TIME)));
  }
  EXPECT_GE(framesWatched.size(), 3u) << "a reaction time of its own for each";
}

TEST_F(AutoPilotTest, LetsTheGaugeCoolUnlessTheSuperSkillIsWorthIt) {
  Hostile({8, 4});
  Step(0.5f);
  ASSERT_TRUE(input().IsShooting);
  ship().SetOverwhelmCounter(AutoPilot::HOLD_FIRE + 0.02f);
  Step(0.5f);
  EXPECT_FALSE(input().IsShooting) << "one enemy is not worth the super-skill";
  EXPECT_LT(ship().OverwhelmCounter(), AutoPilot::HOLD_FIRE);
  // Cooling runs at a whole gauge per OverheatDuration: from HOLD_FIRE to RESUME_FIRE.
  const float cooling = (AutoPilot::HOLD_FIRE - AutoPilot::RESUME_FIRE) * ship().Data->OverheatDuration;
  Step(cooling + 0.5f);
  EXPECT_TRUE(input().IsShooting) << "cooled to " << ship().OverwhelmCounter();
  EXPECT_FALSE(ship().IsOnOverHeat());

  // A crowd around the ship: the gun fires on into the overheat.
  for (int i = 0; i < AutoPilot::SUPER_WORTH; ++i) Hostile(Ship() + glm::vec2(-4 + 2.0f * i, 4.5f));
  ship().SetOverwhelmCounter(AutoPilot::HOLD_FIRE + 0.02f);
  Step(1.5f);
  EXPECT_TRUE(ship().IsOnOverHeat());
}

TEST_F(AutoPilotTest, WithNothingToFightItWeavesAndDashes) {
  const glm::vec2 start = Ship();
  Step(AutoPilot::IDLE_DASH + 0.5f);
  EXPECT_GT(glm::length(Ship() - start), 2.0f);
  EXPECT_GE(dashes, 1);
  EXPECT_EQ(shots, 0) << "nothing to shoot at";
}

TEST_F(AutoPilotTest, APlayerTouchingAControlTakesTheShipBack) {
  Hostile({-6, 3});
  Step(1.0f);
  ASSERT_TRUE(input().m_MovementJoystick->IsDragging() || input().m_AimJoystick->IsDragging());
  InputDriver::Key(SDL_SCANCODE_W, true);
  Play(0.05f);
  EXPECT_FALSE(input().m_MovementJoystick->IsDragging());
  EXPECT_FALSE(input().m_AimJoystick->IsDragging());
  const float y = Ship().y;
  Play(0.5f);
  InputDriver::Key(SDL_SCANCODE_W, false);
  Play(0.05f);
  EXPECT_GT(Ship().y, y + 3) << "the key flies the ship, up";
  EXPECT_FALSE(input().m_AimJoystick->IsDragging()) << "the pilot does not take the controls again";
}

TEST_F(AutoPilotTest, LetsGoOfTheControlsWhenTheRunEnds) {
  Hostile({-6, 3});
  Step(1.0f);
  game().Lose();
  StepFrames(1);
  EXPECT_FALSE(input().m_MovementJoystick->IsDragging());
  EXPECT_FALSE(input().m_AimJoystick->IsDragging());
}

}  // namespace
