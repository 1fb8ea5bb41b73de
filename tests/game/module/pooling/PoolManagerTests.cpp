/*
 * Puts a pool manager in a test scene and checks how it hands out and takes back objects by type.
 * A test that needs a pool first hooks one up to the manager, then calls PoolTake and PoolReturn
 * and reads the outcome from the pool's busy and available counts and the object's active flag.
 * The later tests also let scene time run, because a pooled effect plays and returns itself on
 * timers and a spawner does its work within a frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"
#include "game/module/pooling/PoolSpawner.h"
#include "game/module/pooling/PooledParticle.h"
#include "support/SceneFixture.h"

using namespace Engine;
using namespace Vorlaine::Module::Pooling;

namespace {

class PoolManagerTest : public SceneFixture {
 protected:
  PoolManagerTest() { manager = &scene.CreateObject("PoolManager").AddComponent<PoolManager>(); }

  // PoolField hands back a reference to the manager's own field, so the assignment is what
  // connects the pool. It has to happen before the first take of that type, which would otherwise
  // find no pool.
  ObjectPool& AddPool(PoolType type, ObjectTemplate t, int count) {
    GameObject& o = scene.CreateObject(std::string(ToString(type)));
    ObjectPool& pool = o.AddComponent<ObjectPool>(std::move(t), count);
    manager->PoolField(type) = &pool;
    return pool;
  }

  PoolManager* manager = nullptr;
};

TEST_F(PoolManagerTest, EveryTypeSelectsItsOwnField) {
  EXPECT_EQ(PoolManager::Instance, manager);
  EXPECT_EQ(&manager->PoolField(PoolType::BULLET_DEFAULT), &manager->m_PoolBulletDefault);
  EXPECT_EQ(&manager->PoolField(PoolType::BULLET_MINE), &manager->m_PoolBulletMole);
  EXPECT_EQ(&manager->PoolField(PoolType::EYE_EXPLOSION), &manager->m_PoolBulletEyeBoss);
  EXPECT_EQ(&manager->PoolField(PoolType::FX_PIERCING_BULLET), &manager->m_PoolParticleBulletPiercing);
  // Collects the addresses of the fields: two types sharing one field would leave the set smaller
  // than POOL_TYPE_COUNT.
  std::set<const void*> fields;
  for (int i = 0; i < POOL_TYPE_COUNT; ++i) {
    fields.insert(&manager->PoolField(static_cast<PoolType>(i)));
    EXPECT_EQ(PoolTypeFromName(ToString(static_cast<PoolType>(i))), static_cast<PoolType>(i));
  }
  EXPECT_EQ(fields.size(), size_t(POOL_TYPE_COUNT));
}

TEST_F(PoolManagerTest, TakesAndReturnsThroughThePoolOfTheType) {
  ObjectPool& mines = AddPool(PoolType::BULLET_MINE, ObjectTemplate("Mine", [](GameObject&) {}), 2);
  GameObject* mine = manager->PoolTake(PoolType::BULLET_MINE);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->Name(), "Mine");
  EXPECT_EQ(mines.BusyCount(), 1);
  manager->PoolReturn(PoolType::BULLET_MINE, *mine);
  EXPECT_EQ(mines.BusyCount(), 0);
  EXPECT_FALSE(mine->ActiveSelf());
}

TEST_F(PoolManagerTest, ATypeOutOfRangeIsAnError) {
  GameObject& o = scene.CreateObject("x");
  // -1 and 23 are the nearest values on either side of the valid 0..22.
  for (int bad : {-1, 23, 100}) {
    try {
      manager->PoolTake(static_cast<PoolType>(bad));
      // ADD_FAILURE does not leave the test, so the remaining bad values are still tried.
      ADD_FAILURE() << bad << " was accepted";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), fmt::format("type: {} is not a PoolType (0..22)", bad));
    }
    EXPECT_THROW(manager->PoolReturn(static_cast<PoolType>(bad), o), std::out_of_range);
  }
}

TEST_F(PoolManagerTest, AMissingPoolIsLoggedAndSkipped) {
  // The capture has to exist before the take, or the message would be logged with nothing
  // listening.
  Log::Capture capture;
  EXPECT_EQ(manager->PoolTake(PoolType::BULLET_WAVE), nullptr);
  EXPECT_TRUE(capture.Contains("[PoolManager] PoolTake(BULLET_WAVE): no pool is set for that type"));
}

// A pooled effect whose particle system only plays when told to.
ObjectTemplate Effect(float delay, float duration) {
  // Captures by value, because the template is built after this function has returned and its
  // parameters are gone.
  return ObjectTemplate("Effect", [=](GameObject& root) {
    auto& ps = root.AddComponent<ParticleSystem>();
    ps.Main().playOnAwake = false;
    auto& pp = root.AddComponent<PooledParticle>();
    pp.m_PoolType = PoolType::FX_ENEMY_HIT;
    pp.m_DelayBeforePlay = delay;
    pp.m_Duration = duration;
  });
}

TEST_F(PoolManagerTest, PooledParticlePlaysAfterItsDelayAndReturnsItself) {
  ObjectPool& pool = AddPool(PoolType::FX_ENEMY_HIT, Effect(0.5f, 1.0f), 1);
  GameObject* fx = manager->PoolTake(PoolType::FX_ENEMY_HIT);
  auto* ps = fx->GetComponent<ParticleSystem>();
  // Effect never sets m_PS, so the component must have filled it in by the time the take returns.
  ASSERT_EQ(fx->GetComponent<PooledParticle>()->m_PS.Get(), ps) << "found on its own object";
  Step(0.45f);
  EXPECT_FALSE(ps->IsPlaying());
  Step(0.1f);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_TRUE(fx->ActiveSelf());
  Step(1.0f);
  EXPECT_FALSE(fx->ActiveSelf()) << "back in its pool 1 s after playing";
  EXPECT_EQ(pool.AvailableCount(), 1);
}

// The second take comes at 0.3 s, so it plays at 0.8 s and is due back at 1.8 s. The checks fall
// at 0.55 s, past the first take's 0.5 s, then at 0.85, 1.25 and 1.95 s. With one object in the
// pool, both takes give the same one, so fx and ps stay valid.
TEST_F(PoolManagerTest, PooledParticleReturnedBeforeItsDelayNeverPlays) {
  ObjectPool& pool = AddPool(PoolType::FX_ENEMY_HIT, Effect(0.5f, 1.0f), 1);
  GameObject* fx = manager->PoolTake(PoolType::FX_ENEMY_HIT);
  auto* ps = fx->GetComponent<ParticleSystem>();
  Step(0.2f);
  manager->PoolReturn(PoolType::FX_ENEMY_HIT, *fx);
  Step(0.1f);
  // Taken again before the first take's delay would have run out: only the new delay counts.
  manager->PoolTake(PoolType::FX_ENEMY_HIT);
  Step(0.25f);
  EXPECT_FALSE(ps->IsPlaying()) << "the first take's play was cancelled with its return";
  Step(0.3f);
  EXPECT_TRUE(ps->IsPlaying());
  Step(0.4f);
  EXPECT_TRUE(fx->ActiveSelf()) << "nor does the first take's return come early";
  Step(0.7f);
  EXPECT_FALSE(fx->ActiveSelf());
  EXPECT_EQ(pool.AvailableCount(), 1);
  EXPECT_EQ(pool.BusyCount(), 0);
}

TEST_F(PoolManagerTest, PooledParticleReturnedWhilePlayingDropsItsOwnReturn) {
  AddPool(PoolType::FX_ENEMY_HIT, Effect(0.2f, 1.0f), 1);
  GameObject* fx = manager->PoolTake(PoolType::FX_ENEMY_HIT);
  Step(0.4f);  // playing, due back at 1.2 s
  manager->PoolReturn(PoolType::FX_ENEMY_HIT, *fx);
  Step(0.2f);
  manager->PoolTake(PoolType::FX_ENEMY_HIT);  // plays at 0.8 s, due back at 1.8 s
  Step(0.75f);
  EXPECT_TRUE(fx->ActiveSelf()) << "still out at 1.35 s: the first take's return was cancelled";
  // Now at 1.9 s, just past the second take's return.
  Step(0.55f);
  EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(PoolManagerTest, SpawnerLeavesAPooledObjectInItsPlace) {
  ObjectPool& enemies = AddPool(PoolType::ENEMY_SHIELD, ObjectTemplate("Protector", [](GameObject&) {}), 1);
  GameObject& spot = scene.CreateObject("Spawner");
  spot.GetTransform().SetPosition(glm::vec3(4, -2, 0));
  spot.AddComponent<PoolSpawner>().m_Type = PoolType::ENEMY_SHIELD;
  // Counted with the pool and the spawner already in the scene. One fewer afterwards means the
  // spawner was destroyed and the placed object was one the pool already held, not a new one.
  const size_t before = scene.ObjectCount();
  StepFrames(1);
  EXPECT_EQ(enemies.BusyCount(), 1);
  EXPECT_EQ(scene.ObjectCount(), before - 1) << "the spawner is gone";
  GameObject* placed = scene.Find("Protector");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(4, -2, 0));
}

}  // namespace
