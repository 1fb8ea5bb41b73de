/*
 * Runs six special bullet kinds in a live scene and checks how they move, what they hurt and how
 * they end. A test takes a copy from a pool through Fire, overwrites the fields it depends on,
 * steps simulated time, then reads position, direction, pool occupancy and the impact effects left
 * in play. The Boomerang, Ball and Mine fixtures add a launch helper on top of BulletScene. Order
 * matters: a life time has to be set before the bullet is taken, because taking it schedules the
 * end, while speed and direction are set afterwards. Calling DestroyEffect directly stands for a
 * hit without having to stage a collision.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/math/AnimationCurve.h"
#include "game/shooter/projectiles/BoomerangBullet.h"
#include "game/shooter/projectiles/BouncingBall.h"
#include "game/shooter/projectiles/DestroyerBullet.h"
#include "game/shooter/projectiles/MineBullet.h"
#include "game/shooter/projectiles/PiercingBullet.h"
#include "game/shooter/projectiles/ShurikenBullet.h"
#include "tests/game/shooter/projectiles/BulletScene.h"

namespace BulletTest {
namespace {

using Vorlaine::Shooter::BoomerangBullet;
using Vorlaine::Shooter::BouncingBall;
using Vorlaine::Shooter::DestroyerBullet;
using Vorlaine::Shooter::MineBullet;
using Vorlaine::Shooter::PiercingBullet;
using Vorlaine::Shooter::ShurikenBullet;

// --- Boomerang ----------------------------------------------------------------------------

class Boomerang : public BulletScene {
 protected:
  // With these values the outward leg covers 10 * 0.5 = 5 units, the wait lasts until 1 s after
  // launch and the turn begins there. m_CurrentSpeed is written along with m_Speed because the
  // copy is already launched when Fire returns it.
  BoomerangBullet& Throw() {
    auto& b = Fire<BoomerangBullet>(PoolType::BOOMERANG_BULLET);
    b.m_Speed = 10;
    b.m_DelayBeforeStop = 0.5f;
    b.m_WaitingTimeDelay = 0.5f;
    b.m_CurrentSpeed = 10;
    return b;
  }
};

TEST_F(Boomerang, FliesOutStopsThenComesBackAlongItsLaunchLine) {
  BoomerangBullet& b = Throw();
  // 0.45 s at 10 units per second gives 4.5 units, just before the stop at 0.5 s.
  Step(0.45f);
  EXPECT_NEAR(Position(b).x, 4.5f, 0.2f);
  // The clock is now at 0.6 s, inside the wait, so the position read here is the resting point
  // that the later checks compare against.
  Step(0.15f);
  const float stop = Position(b).x;
  EXPECT_NEAR(stop, 5, 0.2f);
  EXPECT_TRUE(b.m_FirstDirection);
  // This reaches 0.9 s, still short of the 1 s at which the wait ends, so the position must match
  // exactly and not just closely.
  Step(0.3f);
  EXPECT_FLOAT_EQ(Position(b).x, stop) << "standing still";

  Step(0.8f);  // turned back 0.1 s after the wait, then flying at full speed the other way
  EXPECT_TRUE(b.m_Stop);
  // The clock stands at 1.7 s. With the turn over at about 1.1 s, 0.6 s at 10 units per second
  // makes roughly 6 units, so asking for 5 leaves room for frame steps.
  EXPECT_LT(Position(b).x, stop - 5);
  EXPECT_FLOAT_EQ(b.m_CurrentSpeed, -10);
  EXPECT_EQ(b.m_Direction, glm::vec3(1, 0, 0)) << "the speed turns, not the direction";

  // Past the launch point it leaves the arena on the far side and ends there.
  while (b.m_Alive) StepFrames(1);
  EXPECT_EQ(Busy(PoolType::BOOMERANG_BULLET), 0);
  ASSERT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET).size(), 1u);
  // SHIP_X.x is -10 and bullets fly 2 units beyond the ship's range, so the impact has to lie left
  // of x = -12.
  EXPECT_LT(EffectsAt(PoolType::FX_PLAYER_BULLET)[0].x, SHIP_X.x - 2);
}

TEST_F(Boomerang, ARelaunchDuringTheTurnFliesOutAtFullSpeed) {
  BoomerangBullet& b = Throw();
  // The turn runs from 1.0 s to about 1.1 s, so 1.02 s lands inside it. Ending the bullet here
  // checks that a half-done speed change does not carry over into the copy's next launch.
  Step(1.02f);  // the turn tween has started
  ASSERT_TRUE(b.m_Stop);
  b.DestroyEffect();
  // The pool hands out its oldest copies first: take until this one comes back.
  for (int i = 0; i < POOL_SIZE && !b.m_Alive; ++i) Fire<BoomerangBullet>(PoolType::BOOMERANG_BULLET);
  // The reference b still names the same pooled object after it went back, so it comes alive again
  // once the pool hands that copy out. One round of POOL_SIZE takes is enough to reach it.
  ASSERT_TRUE(b.m_Alive);
  Step(0.2f);
  EXPECT_FLOAT_EQ(b.m_CurrentSpeed, b.m_Speed);
  // Thrown again from the origin, it must be on the positive side after 0.2 s. A speed still being
  // driven towards -10 would fail this check or the one above.
  EXPECT_GT(Position(b).x, 0);
}

// --- Bouncing ball ------------------------------------------------------------------------

class Ball : public BulletScene {
 protected:
  // The life time is raised before the ball is taken so that bounces, and not the clock, decide
  // its end. Reaching four edges from the centre takes 12 + 3 * 24 = 84 units of flight.
  BouncingBall& Launch(glm::vec3 position, glm::vec3 direction) {
    SetLifeTime(PoolType::BOUNCING_BULLET, 30);
    return Fire<BouncingBall>(PoolType::BOUNCING_BULLET, position, direction);
  }
};

TEST_F(Ball, BouncesOffTheEdgesThreeTimesAndEndsOnTheFourth) {
  BouncingBall& b = Launch({0, 0, 0}, {1, 0, 0});
  std::vector<float> bounces;  // x where the direction turned
  float heading = 1;
  while (b.m_Alive) {
    StepFrames(1);
    // The direction is sampled once per frame, and a change of sign marks a bounce. Testing
    // m_Alive first keeps the frame that ends the ball from adding a fourth entry.
    if (b.m_Alive && b.m_Direction.x != heading) {
      heading = b.m_Direction.x;
      bounces.push_back(Position(b).x);
    }
  }
  ASSERT_EQ(bounces.size(), 3u);
  EXPECT_GT(bounces[0], 12);
  EXPECT_LT(bounces[1], -12);
  EXPECT_GT(bounces[2], 12);
  EXPECT_EQ(Busy(PoolType::BOUNCING_BULLET), 0);
  ASSERT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET).size(), 1u);
  EXPECT_LT(EffectsAt(PoolType::FX_PLAYER_BULLET)[0].x, -12) << "the fourth edge";
}

TEST_F(Ball, BouncesAwayFromTheEnemiesItHitsThreeTimesAndEndsOnTheFourth) {
  AddTarget({2, 0}, Target::Mode::Passive);  // on the bounce layer, 2 units ahead
  // Aimed along y, so a result of -x can only come from the enemy's position and not from
  // reversing the launch direction.
  BouncingBall& b = Launch({0, 0, 0}, {0, 1, 0});
  for (int hit = 1; hit <= 3; ++hit) {
    // No frame runs between the hits, so the ball stays at the origin and the answer repeats: (0,
    // 0) - (2, 0), normalised, is (-1, 0). m_BouncingIndex counts the bounces left, going 3, 2, 1,
    // 0, and the next hit ends the ball.
    b.DestroyEffect();
    EXPECT_TRUE(b.m_Alive);
    EXPECT_EQ(b.m_BouncingIndex, 3 - hit);
    EXPECT_TRUE(Near(b.m_Direction, {-1, 0, 0})) << "straight away from the enemy";
  }
  b.DestroyEffect();
  EXPECT_FALSE(b.m_Alive);
  EXPECT_EQ(Busy(PoolType::BOUNCING_BULLET), 0);
}

TEST_F(Ball, AnEnemyItFliesIntoSendsItBack) {
  Target& enemy = AddTarget({3, 0}, Target::Mode::Enemy);
  BouncingBall& b = Launch({0, 0, 0}, {1, 0, 0});
  Step(0.5f);
  // Exactly one contact also shows that the ball left after bouncing and did not enter the same
  // collider a second time.
  ASSERT_EQ(enemy.contacts.size(), 1u);
  EXPECT_TRUE(b.m_Alive);
  EXPECT_EQ(b.m_BouncingIndex, 2);
  EXPECT_LT(b.m_Direction.x, -0.99f);
  // The target hands over its transform before it calls DestroyEffect, so the ball already knows
  // whom it hit when it works out the bounce.
  EXPECT_EQ(b.LastEnemy(), &enemy.GetTransform());
}

TEST_F(Ball, ItsLifeTimeEndsItWhateverBouncesAreLeft) {
  AddTarget({1, 0}, Target::Mode::Passive);
  for (int bouncesUsed : {0, 2}) {
    SCOPED_TRACE(bouncesUsed);
    SetLifeTime(PoolType::BOUNCING_BULLET, 1);
    // Fire is used directly because Launch would put the life time back to 30 s.
    auto& b = Fire<BouncingBall>(PoolType::BOUNCING_BULLET, {0, 0, 0}, {0, 0, 0});
    for (int i = 0; i < bouncesUsed; ++i) b.DestroyEffect();
    // The bounces above gave the ball a direction, so zeroing the speed keeps it in place and
    // leaves time as the only thing that can end it.
    b.m_Speed = 0;
    // The two steps bracket the 1 s life time: alive at 0.95 s, gone at 1.05 s.
    Step(0.95f);
    EXPECT_TRUE(b.m_Alive);
    EXPECT_EQ(b.m_BouncingIndex, 3 - bouncesUsed);
    Step(0.1f);
    EXPECT_FALSE(b.m_Alive);
    EXPECT_EQ(Busy(PoolType::BOUNCING_BULLET), 0);
  }
}

TEST_F(Ball, WithNothingToBounceOffInsideTheArenaItEnds) {
  AddTarget({3.5f, 0}, Target::Mode::Passive);  // beyond the search radius
  BouncingBall& b = Launch({0, 0, 0}, {1, 0, 0});
  // Inside the arena, with no enemy in reach and none remembered, there is nothing to turn away
  // from. The hit therefore ends the ball and leaves the count at 0, not at the 2 that one
  // ordinary bounce would leave.
  b.DestroyEffect();
  EXPECT_FALSE(b.m_Alive);
  EXPECT_EQ(b.m_BouncingIndex, 0);
  EXPECT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET).size(), 1u);
}

struct LastEnemyCase {
  const char* name;
  glm::vec2 offset;  // ball minus enemy
  glm::vec3 direction;
  glm::vec3 expected;
};

// The larger part of the offset picks the side that was hit, and only that axis turns, and only
// when the ball is heading in. For offset (2, 0.5) the side is x, so -0.8 becomes 0.8 and y keeps
// 0.6; for (0.5, 2) the side is y, so (0.6, -0.8) becomes (0.6, 0.8).
TEST_F(Ball, WithOnlyItsLastEnemyKnownItBouncesOffItAsOffABox) {
  const LastEnemyCase cases[] = {
      {"beside, heading in: turns in x", {2, 0.5f}, {-0.8f, 0.6f, 0}, {0.8f, 0.6f, 0}},
      {"beside on the left, heading in", {-2, 0.3f}, {1, 0, 0}, {-1, 0, 0}},
      {"above, heading in: turns in y", {0.5f, 2}, {0.6f, -0.8f, 0}, {0.6f, 0.8f, 0}},
      {"below, heading in", {0.2f, -2}, {0, 1, 0}, {0, -1, 0}},
      {"beside, already heading away: keeps its course", {2, 0}, {0.6f, 0.8f, 0}, {0.6f, 0.8f, 0}},
  };
  // The enemy is not on the bounce layer: only the remembered transform is left.
  Engine::GameObject& enemy = scene.CreateObject("Enemy");
  // Placed away from the origin so that the result depends on the ball's offset from the enemy and
  // not on its position in the world.
  enemy.GetTransform().SetPosition({1, 1, 0});
  for (const LastEnemyCase& c : cases) {
    SCOPED_TRACE(c.name);
    BouncingBall& b = Launch(glm::vec3(glm::vec2(1, 1) + c.offset, 0), c.direction);
    b.SetLastEnemy(&enemy.GetTransform());
    b.DestroyEffect();
    EXPECT_TRUE(b.m_Alive);
    // Keeping its course still costs a bounce: the last case also goes from 3 to 2.
    EXPECT_EQ(b.m_BouncingIndex, 2);
    EXPECT_TRUE(Near(b.m_Direction, c.expected));
    b._DestroyEffect();
  }
}

TEST_F(Ball, PastACornerItTurnsOnBothAxes) {
  // Bullets may fly to x = 12 and y = 7, so this start is 0.1 units inside both edges and one
  // frame of diagonal flight crosses them together.
  BouncingBall& b = Launch({11.9f, 6.9f, 0}, glm::normalize(glm::vec3(1, 1, 0)));
  StepFrames(2);  // started, then past both edges
  EXPECT_TRUE(b.m_Alive);
  EXPECT_LT(b.m_Direction.x, 0);
  EXPECT_LT(b.m_Direction.y, 0);
  // Each axis costs its own bounce, so a corner takes the count from 3 to 1.
  EXPECT_EQ(b.m_BouncingIndex, 1);
}

TEST_F(Ball, AfterABounceItComesBackInWithoutBouncingAgain) {
  // A long frame carried the ball well past the edge: it turns once and flies back in.
  BouncingBall& b = Launch({0, 0, 0}, {1, 0, 0});
  StepFrames(1);
  // 1.5 units past the edge at x = 12, far enough that the ball is still outside after the three
  // frames stepped below.
  b.GetTransform().SetPosition({13.5f, 0, 0});
  StepFrames(1);
  EXPECT_EQ(b.m_BouncingIndex, 2);
  EXPECT_LT(b.m_Direction.x, 0);
  // Turning on position alone would flip the ball outwards again on the next frame and use up the
  // remaining bounces. Being outside must count only while the ball is also heading out.
  StepFrames(3);  // still outside, on its way in
  EXPECT_GT(Position(b).x, 12);
  EXPECT_EQ(b.m_BouncingIndex, 2);
  EXPECT_LT(b.m_Direction.x, 0);
}

// --- Destroyer ----------------------------------------------------------------------------

class Destroyer : public BulletScene {};

TEST_F(Destroyer, ItsEndHurtsEveryWaveEnemyWithinItsRadius) {
  DestroyerBullet& b = Fire<DestroyerBullet>(PoolType::BULLET_DESTROYER, {0, 0, 0}, {0, 0, 0});
  b.m_ExplosionRadius = 1.6f;
  // The target sizes make the radius check clear-cut: this one reaches at most 1.2 + 0.1 = 1.3
  // from the centre, while the far one comes no closer than 1.8 - 0.1 = 1.7, against a radius of
  // 1.6.
  Target& near = AddTarget({1.2f, 0}, Target::Mode::Passive, "Enemy", 0.1f);
  Target& shielded = AddTarget({0, -1.2f}, Target::Mode::Passive, "Shield", 0.1f);
  Target& far = AddTarget({0, 1.8f}, Target::Mode::Passive, "Enemy", 0.1f);
  Engine::GameObject& bossObject = scene.CreateObject("Boss");
  bossObject.SetTag("Enemy");
  bossObject.GetTransform().SetPosition({-1, 0, 0});
  // The boss is tagged Enemy and stands well within reach, so what sets it apart is that it takes
  // damage through IBossDamageable and not IDamageable.
  Boss& boss = bossObject.AddComponent<Boss>();
  bossObject.AddComponent<Engine::CircleCollider2D>(0.5f);
  StepFrames(2);

  b.DestroyEffect();
  ASSERT_EQ(near.blasts.size(), 1u);
  EXPECT_EQ(near.blasts[0].damage, 4);
  EXPECT_EQ(near.blasts[0].source, &b.GetTransform());
  EXPECT_EQ(shielded.blasts.size(), 1u) << "whatever its tag, a wave enemy in reach is hurt";
  EXPECT_TRUE(far.blasts.empty());
  EXPECT_TRUE(boss.blasts.empty()) << "the destroyer's blast spares bosses";
  EXPECT_EQ(Busy(PoolType::BULLET_DESTROYER), 0);
  EXPECT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET_DESTROYER).size(), 1u);
}

TEST_F(Destroyer, ItsSpeedFollowsTheCurveOverTheFirstSecondAndItDoesNotSpin) {
  SetLifeTime(PoolType::BULLET_DESTROYER, 10);
  // Starting at x = -10 leaves room for the whole run: 3 units in the first second and 6 in the
  // next end near x = -1, inside the arena.
  DestroyerBullet& b = Fire<DestroyerBullet>(PoolType::BULLET_DESTROYER, {-10, 0, 0}, {1, 0, 0});
  b.m_Speed = 6;
  b.m_SpeedCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Step(1);
  // The integral of a speed rising from 0 to 6 over a second.
  EXPECT_NEAR(Position(b).x, -10 + 3, 0.15f);
  const float x = Position(b).x;
  Step(1);
  EXPECT_NEAR(Position(b).x - x, 6, 0.01f) << "full speed once the second is over";
  EXPECT_FLOAT_EQ(Spin(b), 0);
}

// --- Mine ---------------------------------------------------------------------------------

class Mine : public BulletScene {
 protected:
  // The mine gets no direction and so rests where it is dropped. The default delay of 4 s is above
  // the 1 s a mine needs before an enemy nearby can set it off.
  MineBullet& Drop(glm::vec3 position = glm::vec3(0), float destroyDelay = 4) {
    SetLifeTime(PoolType::BULLET_MINE, destroyDelay);
    return Fire<MineBullet>(PoolType::BULLET_MINE, position, {0, 0, 0});
  }
};

TEST_F(Mine, SlowsToAStop) {
  MineBullet& m = Fire<MineBullet>(PoolType::BULLET_MINE, {-8, 0, 0}, {1, 0, 0});
  m.m_Speed = 12;
  m.m_CurrentSpeed = 12;
  m.m_DecrementSpeedPerSecond = 10;
  // At 12 units per second, losing 10 each second, the mine stops after 1.2 s, so it is at rest
  // well before this step ends.
  Step(2);
  const float x = Position(m).x;
  // v^2 / 2a = 7.2 units, to within the frame steps.
  EXPECT_NEAR(x, -8 + 7.2f, 0.15f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(Position(m).x, x);
  EXPECT_FLOAT_EQ(m.m_CurrentSpeed, 0);
}

TEST_F(Mine, LaunchesWithItsDiscAndBlinksBetweenThePaletteColourAndWhite) {
  for (bool superShot : {false, true}) {
    SCOPED_TRACE(superShot ? "super shot" : "plain shot");
    // Set before the drop because the palette colour is already on the mine at launch, before any
    // frame has run.
    library->SuperShot = superShot;
    MineBullet& m = Drop();
    const Engine::Color colour = superShot ? THIRD : FIRST;
    EXPECT_TRUE(SameColor(m.m_SpriteDisc->GetColor(), Engine::Color(colour.r, colour.g, colour.b, 0.3f)));
    EXPECT_FLOAT_EQ(m.m_Visualization->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(m.m_Visual->GetTransform().LocalScale().x, 0.1f);
    Step(0.15f);
    EXPECT_TRUE(SameColor(m.m_Visual->GetColor(), colour));
    Step(0.1f);  // first blink at 0.2 s
    EXPECT_TRUE(SameColor(m.m_Visual->GetColor(), Engine::Color::white));
    // At 0.45 s the blink at 0.4 s has passed as well, which brings the palette colour back.
    Step(0.2f);
    EXPECT_TRUE(SameColor(m.m_Visual->GetColor(), colour));
    m.DestroyEffect();
  }
}

TEST_F(Mine, AnEnemyInRangeSetsItOffOnlyIfItLivesAtLeastASecond) {
  struct Case {
    float destroyDelay;
    bool detonates;
  };
  // A delay of exactly 1 s still detonates, so the limit is inclusive, and 0.9 s falls just under
  // it.
  for (const Case c : {Case{4, true}, Case{1, true}, Case{0.9f, false}}) {
    SCOPED_TRACE(c.destroyDelay);
    MineBullet& m = Drop({0, 0, 0}, c.destroyDelay);
    Target& enemy = AddTarget({m.m_ExplosionRadius - 0.5f, 0}, Target::Mode::Passive);
    StepFrames(3);
    EXPECT_EQ(m.m_HasExplode, c.detonates);
    if (c.detonates) {
      EXPECT_TRUE(SameColor(m.m_SpriteDisc->GetColor(), Engine::Color(1, 1, 1, 0.3f))) << "flashes white";
      // Stops midway through the 0.2 s blast, while the mine is still alive and its visual is
      // growing.
      Step(0.1f);
      EXPECT_GT(m.m_Visualization->LocalScale().x, 0) << "the blast grows";
      EXPECT_TRUE(m.m_Alive);
      Step(0.15f);
      EXPECT_FALSE(m.m_Alive) << "ends 0.2 s after it went off";
    } else {
      // The three frames above took 0.05 s, so this stops at 0.85 s of a 0.9 s life and the next
      // step passes its end.
      Step(c.destroyDelay - 0.1f);
      EXPECT_TRUE(m.m_Alive);
      Step(0.1f);
      EXPECT_FALSE(m.m_Alive) << "its life time ran out";
    }
    ASSERT_EQ(enemy.blasts.size(), 1u) << "the blast hurts in both cases";
    EXPECT_EQ(enemy.blasts[0].damage, 3);
    EXPECT_EQ(Busy(PoolType::BULLET_MINE), 0);
    // The enemy has to go before the next case, or the next mine would find two targets in range.
    scene.Destroy(enemy.GetGameObject());
    Step(1);
  }
}

TEST_F(Mine, ItsBlastHurtsEnemiesAndBossesTaggedEnemyWithinItsRadius) {
  MineBullet& m = Drop({0, 0, 0}, 0.5f);  // too short-lived to go off by itself
  Target& enemy = AddTarget({2, 0}, Target::Mode::Passive, "Enemy", 0.1f);
  // Enemy, shield and boss all stand 2 units from the mine, so distance cannot explain why the
  // shield is spared; its tag does.
  Target& shield = AddTarget({0, 2}, Target::Mode::Passive, "Shield", 0.1f);
  Target& far = AddTarget({0, -2.8f}, Target::Mode::Passive, "Enemy", 0.1f);
  Engine::GameObject& bossObject = scene.CreateObject("Boss");
  bossObject.SetTag("Enemy");
  bossObject.GetTransform().SetPosition({-2, 0, 0});
  Boss& boss = bossObject.AddComponent<Boss>();
  bossObject.AddComponent<Engine::CircleCollider2D>(0.1f);
  // The flag is up only while the second mine is dropped and down again when both go off. The
  // damage of 6 therefore shows that the strength is settled at launch.
  library->SuperShot = true;
  MineBullet& strong = Drop({0, 0, 0}, 0.5f);
  library->SuperShot = false;
  Step(0.6f);

  EXPECT_FALSE(m.m_Alive);
  EXPECT_FALSE(strong.m_Alive);
  ASSERT_EQ(enemy.blasts.size(), 2u);
  // Adding the two amounts keeps the check independent of which mine goes off first.
  EXPECT_EQ(enemy.blasts[0].damage + enemy.blasts[1].damage, 3 + 6);
  EXPECT_EQ(boss.blasts.size(), 2u);
  EXPECT_TRUE(shield.blasts.empty());
  EXPECT_TRUE(far.blasts.empty());
  EXPECT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET_MOLE).size(), 2u);
}

TEST_F(Mine, EndingDuringOverwhelmReleasesAnEvenRingStartingAlongX) {
  // 10 bullets give a whole step of 36 degrees, while 7 give about 51.43, which would expose an
  // angle rounded to whole degrees.
  for (int count : {10, 7}) {
    SCOPED_TRACE(count);
    ship->SetIsOnOverHeat(true);
    MineBullet& m = Drop({3, -2, 0});
    m.m_OverheatBulletCount = count;
    StepFrames(2);
    m.DestroyEffect();
    ASSERT_EQ(Busy(PoolType::BULLET_DEFAULT), count);
    std::vector<const BulletBehaviour*> ring;
    for (Engine::GameObject* o : Copies(PoolType::BULLET_DEFAULT))
      if (o->ActiveSelf()) ring.push_back(o->GetComponent<BulletBehaviour>());
    for (int i = 0; i < count; ++i) {
      // For 10 bullets, number 1 sits at 36 degrees and flies along about (0.81, 0.59); number 0
      // flies along x.
      const float theta = glm::radians(360.0f / static_cast<float>(count) * static_cast<float>(i));
      const glm::vec3 expected{std::cos(theta), std::sin(theta), 0};
      int matches = 0;
      for (const BulletBehaviour* b : ring)
        if (Near(b->m_Direction, expected) && Near(Position(*b), {3, -2, 0})) ++matches;
      // The order in which the pool hands out copies does not matter here. One match per angle,
      // with the busy count equal to the ring size, rules out both gaps and doubles.
      EXPECT_EQ(matches, 1) << "bullet " << i << " at " << 360.0f / static_cast<float>(count) * static_cast<float>(i) << " degrees";
    }
    Step(3);  // the ring flies off and ends
    ASSERT_EQ(Busy(PoolType::BULLET_DEFAULT), 0);

    ship->SetIsOnOverHeat(false);
    Drop().DestroyEffect();
    EXPECT_EQ(Busy(PoolType::BULLET_DEFAULT), 0) << "no ring outside the overwhelm state";
  }
}

// --- Piercing and shuriken ------------------------------------------------------------------

TEST_F(BulletScene, APiercingBulletGoesThroughEnemiesButNotShields) {
  Target& enemy = AddTarget({3, 0}, Target::Mode::Enemy);
  Target& shield = AddTarget({6, 0}, Target::Mode::Shield, "Shield");
  auto& b = Fire<PiercingBullet>(PoolType::PIERCING_BULLET, {0, 0, 0}, {1, 0, 0});
  // When this is false, a target in Enemy mode records the contact but does not call
  // DestroyEffect, whereas a target in Shield mode ends any bullet. The two targets below rely on
  // that difference.
  ASSERT_FALSE(b.DestroyOnCollision());
  Step(0.5f);
  EXPECT_EQ(enemy.contacts.size(), 1u);
  EXPECT_EQ(shield.contacts.size(), 1u);
  EXPECT_FALSE(b.m_Alive);
  EXPECT_FLOAT_EQ(Spin(b), 0);
  EXPECT_EQ(Busy(PoolType::PIERCING_BULLET), 0);
  ASSERT_EQ(EffectsAt(PoolType::FX_PIERCING_BULLET).size(), 1u);
  // The bullet's centre is still short of the shield's centre when their rims touch, which is why
  // the tolerance is wide.
  EXPECT_NEAR(EffectsAt(PoolType::FX_PIERCING_BULLET)[0].x, 6, 0.8f);
}

TEST_F(BulletScene, AShurikenOnlySpinsAndNothingEndsIt) {
  // The shield sits right on the blade and calls DestroyEffect on any bullet that touches it, so
  // the blade has to withstand that as well as its life time and the direct call below.
  AddTarget({1, 2}, Target::Mode::Shield, "Shield");
  Engine::GameObject& blade = scene.Instantiate(Vorlaine::Content::ShurikenBulletTemplate(), {1, 2, 0});
  auto& s = *blade.GetComponent<ShurikenBullet>();
  s.m_Direction = {1, 0, 0};
  StepFrames(6);  // a tenth of a second
  // 50 degrees in a tenth of a second is a spin of 500 degrees per second.
  EXPECT_NEAR(Spin(s), 50, 0.01f);
  Step(3);  // past its life time
  s.DestroyEffect();
  EXPECT_TRUE(s.m_Alive);
  EXPECT_TRUE(blade.ActiveInHierarchy());
  // A direction was set above, yet the blade has not moved from where it was created.
  EXPECT_TRUE(Near(Position(s), {1, 2, 0}));
}

}  // namespace
}  // namespace BulletTest
