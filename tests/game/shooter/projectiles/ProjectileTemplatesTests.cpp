/*
 * Checks the game's projectile and effect templates by instantiating them in a scene and
 * inspecting the result, with no pool in between except where the pool data itself is tested.
 * Bullets must carry the parts that the code handling them looks up: the tag, a collider, the
 * right behaviour class and its visuals. The pool list is compared with the expected types and
 * then applied to the pools BulletScene built. The overheat and dash effects are followed from
 * their first colour until they remove themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/module/pooling/PooledParticle.h"
#include "game/shooter/projectiles/BoomerangBullet.h"
#include "game/shooter/projectiles/DestroyerBullet.h"
#include "game/shooter/projectiles/MineBullet.h"
#include "game/shooter/projectiles/PiercingBullet.h"
#include "game/shooter/projectiles/ShurikenBullet.h"
#include "tests/game/shooter/projectiles/BulletScene.h"

namespace BulletTest {
namespace {

namespace Content = Vorlaine::Content;
using Vorlaine::Module::Pooling::PooledParticle;

class Templates : public BulletScene {};

struct BulletTemplateCase {
  const char* name;
  std::function<Engine::ObjectTemplate()> make;
  // A type_info cannot be copied, so the case holds a reference; the objects typeid yields last
  // until the program ends.
  const std::type_info& kind;
};

TEST_F(Templates, EveryBulletIsAShapeAroundATriggerTaggedBullet) {
  const BulletTemplateCase cases[] = {
      {"default", Content::PlayerBulletTemplate, typeid(BulletBehaviour)},
      {"boomerang", Content::BoomerangBulletTemplate, typeid(Vorlaine::Shooter::BoomerangBullet)},
      {"bouncing", Content::BouncingBallTemplate, typeid(Vorlaine::Shooter::BouncingBall)},
      {"destroyer", Content::DestroyerBulletTemplate, typeid(Vorlaine::Shooter::DestroyerBullet)},
      {"mine", Content::MineBulletTemplate, typeid(Vorlaine::Shooter::MineBullet)},
      {"piercing", Content::PiercingBulletTemplate, typeid(Vorlaine::Shooter::PiercingBullet)},
      {"shuriken", Content::ShurikenBulletTemplate, typeid(Vorlaine::Shooter::ShurikenBullet)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::GameObject& o = scene.Instantiate(c.make());
    EXPECT_EQ(o.Tag(), "Bullet");
    EXPECT_NE(o.GetComponent<Engine::CircleCollider2D>(), nullptr);
    auto* bullet = o.GetComponent<BulletBehaviour>();
    ASSERT_NE(bullet, nullptr);
    // typeid on the dereferenced pointer gives the exact class of the object, so a derived bullet
    // would not pass as the default one.
    EXPECT_EQ(typeid(*bullet), c.kind);
    ASSERT_TRUE(bullet->m_Visual);
    EXPECT_NE(bullet->m_Visual->GetSprite(), nullptr);
    EXPECT_TRUE(bullet->m_Alive) << "launched when it appears";
    if (auto* mine = dynamic_cast<Vorlaine::Shooter::MineBullet*>(bullet)) {
      EXPECT_TRUE(mine->m_SpriteDisc);
      EXPECT_TRUE(mine->m_Visualization);
      // Below 1 s a mine does not react to enemies in range, so a shorter delay in the template
      // would quietly turn that off.
      EXPECT_GE(mine->m_DestroyDelay, 1) << "armed for proximity";
    } else {
      EXPECT_TRUE(bullet->m_VisualParent);
    }
    scene.Destroy(o);
  }
}

TEST_F(Templates, ThePoolsHoldTheirKindAndImpactsReturnToTheirOwnPool) {
  std::set<PoolType> seen;
  for (const auto& data : Content::ProjectilePools()) {
    SCOPED_TRACE(ToString(data.type));
    // insert reports false in its second member when the type is already there, which catches a
    // pool listed twice.
    EXPECT_TRUE(seen.insert(data.type).second) << "listed once";
    EXPECT_GT(data.initialCount, 0);
    Engine::GameObject& o = scene.Instantiate(data.object);
    if (auto* fx = o.GetComponent<PooledParticle>()) {
      // The effect carries the type of the pool it returns to. A mismatch would send it back to a
      // different pool from the one it was taken from.
      EXPECT_EQ(fx->m_PoolType, data.type);
      ASSERT_TRUE(fx->m_PS);
      EXPECT_FALSE(fx->m_PS->Main().playOnAwake) << "the pooled particle plays it";
    } else {
      EXPECT_NE(o.GetComponent<BulletBehaviour>(), nullptr);
    }
    scene.Destroy(o);
  }
  // The loop above checks only what is listed; this one catches a type dropped from the list.
  for (PoolType t : {PoolType::BULLET_DEFAULT, PoolType::FX_PLAYER_BULLET, PoolType::BULLET_DESTROYER,
                     PoolType::FX_PLAYER_BULLET_DESTROYER, PoolType::BULLET_MINE, PoolType::FX_PLAYER_BULLET_MOLE,
                     PoolType::PIERCING_BULLET, PoolType::BOOMERANG_BULLET, PoolType::BOUNCING_BULLET,
                     PoolType::FX_PIERCING_BULLET})
    EXPECT_TRUE(seen.count(t)) << ToString(t);
}

TEST_F(Templates, ApplyingThePoolDataFillsEachPoolThatExistsAndNamesTheMissing) {
  Engine::Log::Capture log;
  // One pool is taken away so that a single call shows both outcomes: the others are filled, and
  // the gap is logged and left out of the returned count.
  pools->PoolField(PoolType::BULLET_MINE) = nullptr;
  const int applied = Content::ApplyProjectilePools(*pools);
  EXPECT_EQ(applied, static_cast<int>(Content::ProjectilePools().size()) - 1);
  EXPECT_TRUE(log.Contains("BULLET_MINE"));
  Step(1);
  for (const auto& data : Content::ProjectilePools()) {
    // The field for this type is null, and Pool() would dereference it.
    if (data.type == PoolType::BULLET_MINE) continue;
    // The fixture built its pools with POOL_SIZE copies, so a match here shows that the count from
    // the pool data replaced it.
    EXPECT_EQ(Pool(data.type).AvailableCount(), data.initialCount) << ToString(data.type);
  }
}

TEST_F(Templates, TheOverheatAndDashEffectsTakeThePaletteAndGoAway) {
  struct Case {
    Engine::ObjectTemplate effect;
    Engine::Color color;
  };
  for (const Case& c : {Case{Content::OverheatEffectTemplate(), THIRD}, Case{Content::DashEffectTemplate(), FIRST}}) {
    SCOPED_TRACE(c.effect.Name());
    Engine::GameObject& o = scene.Instantiate(c.effect, {2, 1, 0});
    const Engine::Transform* ring = o.GetTransform().Find("Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(SameColor(ring->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetColor(), c.color));
    auto* burst = o.GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    StepFrames(2);
    EXPECT_GT(burst->ParticleCount(), 0);
    Step(1.5f);
    // The effect has removed itself by now, so o, ring and burst must not be used after the step;
    // the lookup goes by name instead.
    EXPECT_EQ(scene.Find(c.effect.Name()), nullptr);
  }
}

}  // namespace
}  // namespace BulletTest
