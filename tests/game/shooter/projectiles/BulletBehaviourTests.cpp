/*
 * Fires player bullets in a small scene and follows them from launch to their return to the pool.
 * Fire puts a bullet in play, StepFrames or Step lets time pass, and its end shows in three places
 * that have to agree: m_Alive, the busy count of its pool and the impact effect left behind.
 * Effects are pooled as well, so a test that counts them in rounds lets a second pass between
 * rounds. The later tests change what surrounds the bullets: the game state, the palette and the
 * ship.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/shooter/projectiles/BoomerangBullet.h"
#include "game/shooter/projectiles/DestroyerBullet.h"
#include "game/shooter/projectiles/MineBullet.h"
#include "game/shooter/projectiles/PiercingBullet.h"
#include "game/shooter/projectiles/ShurikenBullet.h"
#include "tests/game/shooter/projectiles/BulletScene.h"

namespace BulletTest {
namespace {

using Vorlaine::Shooter::ShurikenBullet;

class Bullets : public BulletScene {};

TEST_F(Bullets, FlyStraightSpinningAndEndPastTheShipsRangeWithAnImpact) {
  BulletBehaviour& b = Fire(PoolType::BULLET_DEFAULT, {0, 1, 0}, {1, 0, 0});
  StepFrames(15);  // a quarter second
  EXPECT_NEAR(Position(b).x, b.m_Speed * 0.25f, 1e-3f);
  EXPECT_NEAR(Position(b).y, 1, 1e-5f);
  // A quarter of a second gives 90 degrees, so the bullet spins at one full turn per second.
  EXPECT_NEAR(Spin(b), 90, 0.01f);
  // The flight limits are the ship's range widened by 2 on each side, so the upper limit of 12
  // used below belongs to a ship range that ends at 10.
  EXPECT_EQ(b.m_MinMaxX, SHIP_X + glm::vec2(-2, 2));
  EXPECT_EQ(b.m_MinMaxY, SHIP_Y + glm::vec2(-2, 2));

  // x = 12 is still inside; the first frame past it ends the bullet where it is.
  while (b.m_Alive && Position(b).x <= 12) StepFrames(1);
  const glm::vec3 end = Position(b);
  // The loop can stop with the bullet past 12 but not yet ended; one more frame lets it notice.
  // The position is taken before that frame, as the impact has to appear there.
  if (b.m_Alive) StepFrames(1);
  EXPECT_FALSE(b.m_Alive);
  EXPECT_GT(end.x, 12);
  EXPECT_EQ(Busy(PoolType::BULLET_DEFAULT), 0);
  ASSERT_EQ(EffectsAt(PoolType::FX_PLAYER_BULLET).size(), 1u);
  EXPECT_TRUE(Near(EffectsAt(PoolType::FX_PLAYER_BULLET)[0], end));

  Step(1);  // the pooled effect goes back by itself
  EXPECT_EQ(Busy(PoolType::FX_PLAYER_BULLET), 0);
}

TEST_F(Bullets, EndWhenTheirLifeTimeRunsOut) {
  BulletBehaviour& b = Fire(PoolType::BULLET_DEFAULT);
  // Standing still, the bullet cannot leave the arena, so nothing but its life time can end it.
  // The two steps stop 0.05 seconds before and after that moment.
  b.m_Speed = 0;
  Step(b.m_DestroyDelay - 0.05f);
  EXPECT_TRUE(b.m_Alive);
  Step(0.1f);
  EXPECT_FALSE(b.m_Alive);
  EXPECT_EQ(Busy(PoolType::BULLET_DEFAULT), 0);
  EXPECT_EQ(Busy(PoolType::FX_PLAYER_BULLET), 1);
}

TEST_F(Bullets, PopAtLaunchThenSettleToTheirFlightScaleAndColour) {
  for (bool superShot : {false, true}) {
    SCOPED_TRACE(superShot ? "super shot" : "plain shot");
    library->SuperShot = superShot;
    BulletBehaviour& b = Fire(PoolType::BULLET_DEFAULT);
    b.m_Speed = 0;
    // Read before any frame has run, so the larger scale and the start colour must be set by the
    // launch itself.
    EXPECT_FLOAT_EQ(b.m_VisualParent->LocalScale().x, 1.4f);
    EXPECT_TRUE(SameColor(b.m_Visual->GetColor(), b.m_StartColor));
    Step(0.1f);
    EXPECT_FLOAT_EQ(b.m_VisualParent->LocalScale().x, 0.8f);
    EXPECT_TRUE(SameColor(b.m_Visual->GetColor(), superShot ? THIRD : FIRST));
    b.DestroyEffect();
  }
}

struct DamageCase {
  PoolType pool;
  int plain;
  int super;
};

TEST_F(Bullets, SuperShotDamageIsFixedAtLaunch) {
  const DamageCase cases[] = {
      {PoolType::BULLET_DEFAULT, 1, 2}, {PoolType::BOOMERANG_BULLET, 1, 2}, {PoolType::BOUNCING_BULLET, 1, 2},
      {PoolType::PIERCING_BULLET, 1, 2}, {PoolType::BULLET_DESTROYER, 4, 8}, {PoolType::BULLET_MINE, 3, 6},
  };
  // Pointers to the two flags that strengthen a shot. Looping over them shows that either one
  // alone is enough to double the damage.
  bool Vorlaine::Shooter::Skills::Library::*flags[] = {&Vorlaine::Shooter::Skills::Library::SuperShot,
                                                        &Vorlaine::Shooter::Skills::Library::OverheatSuperShot};
  for (const DamageCase& c : cases) {
    for (auto flag : flags) {
      SCOPED_TRACE(ToString(c.pool));
      library->*flag = true;
      BulletBehaviour& strong = Fire(c.pool);
      library->*flag = false;
      // Fired with the flag off while the strong bullet is still in play, so two bullets from one
      // pool must keep different damage side by side.
      BulletBehaviour& plain = Fire(c.pool);
      EXPECT_EQ(strong.Damage(), c.super);
      EXPECT_EQ(plain.Damage(), c.plain);

      // Neither changes when the modifier does.
      library->*flag = true;
      StepFrames(2);
      EXPECT_EQ(strong.Damage(), c.super);
      EXPECT_EQ(plain.Damage(), c.plain);
      library->*flag = false;
      strong.DestroyEffect();
      plain.DestroyEffect();
    }
  }
}

// Every kind that ends on a hit: two targets consuming it in the same step, or two calls in
// a row, return it to its pool once and leave one impact.
struct EndCase {
  PoolType pool;
  PoolType effect;
};
const EndCase kEndings[] = {
    {PoolType::BULLET_DEFAULT, PoolType::FX_PLAYER_BULLET},
    {PoolType::BOOMERANG_BULLET, PoolType::FX_PLAYER_BULLET},
    {PoolType::BULLET_DESTROYER, PoolType::FX_PLAYER_BULLET_DESTROYER},
    {PoolType::BULLET_MINE, PoolType::FX_PLAYER_BULLET_MOLE},
    {PoolType::PIERCING_BULLET, PoolType::FX_PIERCING_BULLET},
};

TEST_F(Bullets, ConsumedTwiceInOneStepReturnOnce) {
  Engine::Log::Capture log;
  // The two targets lie 0.1 to either side of the origin, and the bullet is fired there without a
  // direction, so it touches both in the same step.
  Target& a = AddTarget({0.1f, 0}, Target::Mode::Shield, "Shield");
  Target& b = AddTarget({-0.1f, 0}, Target::Mode::Shield, "Shield");
  for (const EndCase& c : kEndings) {
    SCOPED_TRACE(ToString(c.pool));
    a.contacts.clear();
    b.contacts.clear();
    BulletBehaviour& bullet = Fire(c.pool, {0, 0, 0}, {0, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(bullet.m_Alive);
    // Which target consumes the bullet is left open; at least one must have recorded a contact.
    EXPECT_GE(a.contacts.size() + b.contacts.size(), 1u);
    EXPECT_EQ(Busy(c.pool), 0);
    // A full pool again. The log check at the end covers the other sign of a double return, a
    // complaint from the pool.
    EXPECT_EQ(Pool(c.pool).AvailableCount(), POOL_SIZE);
    EXPECT_EQ(EffectsAt(c.effect).size(), 1u);

    // Placed away from both targets, so the two direct calls are what ends this one.
    BulletBehaviour& again = Fire(c.pool, {5, 3, 0}, {0, 0, 0});
    again.DestroyEffect();
    again.DestroyEffect();
    EXPECT_EQ(Busy(c.pool), 0);
    EXPECT_EQ(Pool(c.pool).AvailableCount(), POOL_SIZE);
    // The first impact is still showing, as only two frames have passed since the launch. Two in
    // total means that the second bullet added one, not two.
    EXPECT_EQ(EffectsAt(c.effect).size(), 2u);
    Step(1);  // effects back in their pools
  }
  EXPECT_EQ(log.Count("[ObjectPool]"), 0u) << "no refused or unexpected return";
}

TEST_F(Bullets, TheMenuEndsEveryBulletButShurikens) {
  const PoolType kinds[] = {PoolType::BULLET_DEFAULT,  PoolType::BOOMERANG_BULLET, PoolType::BOUNCING_BULLET,
                            PoolType::BULLET_DESTROYER, PoolType::BULLET_MINE,      PoolType::PIERCING_BULLET};
  for (PoolType kind : kinds) {
    // Without a direction the bullets stay in the arena, so the menu is what ends them.
    Fire(kind, {0, 0, 0}, {0, 0, 0});
  }
  // The shuriken is created from its template and not taken from a pool, so it is checked through
  // its own object instead of a busy count.
  Engine::GameObject& blade = scene.Instantiate(Vorlaine::Content::ShurikenBulletTemplate(), {2, 2, 0});
  StepFrames(3);
  for (PoolType kind : kinds) EXPECT_EQ(Busy(kind), 1) << ToString(kind);

  game->Menu();
  // No frame runs after Menu(), so the bullets must be back in their pools by the time the call
  // returns.
  for (PoolType kind : kinds) EXPECT_EQ(Busy(kind), 0) << ToString(kind);
  EXPECT_TRUE(blade.ActiveInHierarchy());
  EXPECT_TRUE(blade.GetComponent<ShurikenBullet>()->m_Alive);

  // Even one fired in the same frame, before it has started.
  game->InGame();
  BulletBehaviour& late = Fire(PoolType::BULLET_DEFAULT);
  game->Menu();
  EXPECT_FALSE(late.m_Alive);
  EXPECT_EQ(Busy(PoolType::BULLET_DEFAULT), 0);
}

TEST_F(Bullets, TakenBeforeThePaletteExistsTheyStayOutOfPlay) {
  scene.Destroy(*paletteObject);
  // The frame lets the destruction take effect; the assertion then makes sure that the palette is
  // really gone before a bullet is fired.
  StepFrames(1);
  ASSERT_EQ(Vorlaine::Shooter::DAManager::Instance, nullptr);
  BulletBehaviour& b = Fire(PoolType::BULLET_DEFAULT, {1, 1, 0});
  Step(3);
  EXPECT_FALSE(b.m_Alive);
  // After three seconds the bullet is still where it was placed, and it left no impact: it never
  // flew at all.
  EXPECT_TRUE(Near(Position(b), {1, 1, 0}));
  EXPECT_EQ(Busy(PoolType::FX_PLAYER_BULLET), 0);
}

TEST_F(Bullets, WithNoShipTheyStillKeepToTheArena) {
  scene.Destroy(ship->GetGameObject());
  StepFrames(1);
  BulletBehaviour& b = Fire(PoolType::BULLET_DEFAULT);
  StepFrames(1);
  // The same limits as with a ship in the scene, so losing the ship must not leave a bullet
  // without a range.
  EXPECT_EQ(b.m_MinMaxX, SHIP_X + glm::vec2(-2, 2));
  EXPECT_EQ(b.m_MinMaxY, SHIP_Y + glm::vec2(-2, 2));
}

}  // namespace
}  // namespace BulletTest
