#pragma once
// The scene's registry of pools: one ObjectPool per PoolType, set in the editor, so any
// component takes and returns pooled objects by type.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolType.h"

namespace Vorlaine::Module::Pooling {

class PoolManager : public Engine::Component {
 public:
  static inline PoolManager* Instance = nullptr;

  PoolManager() { Instance = this; }
  ~PoolManager() override {
    if (Instance == this) Instance = nullptr;
  }

  Engine::Ref<ObjectPool> m_PoolBulletDefault;
  Engine::Ref<ObjectPool> m_PoolEnemyDefault;
  Engine::Ref<ObjectPool> m_PoolEnemyShield;
  Engine::Ref<ObjectPool> m_PoolEnemyDistance;
  Engine::Ref<ObjectPool> m_PoolParticleBulletPlayerExplosion;
  Engine::Ref<ObjectPool> m_PoolParticleEnemyExplosion;
  Engine::Ref<ObjectPool> m_PoolBulletEnemy;
  Engine::Ref<ObjectPool> m_PoolParticleEnemyHit;
  Engine::Ref<ObjectPool> m_PoolOverwhelm_BlazeTrail;
  Engine::Ref<ObjectPool> m_PoolBulletBossTriangle;
  Engine::Ref<ObjectPool> m_PoolBulletDestroyer;
  Engine::Ref<ObjectPool> m_PoolParticleBulletPlayerExplosionDestroyer;
  Engine::Ref<ObjectPool> m_PoolBulletMole;
  Engine::Ref<ObjectPool> m_PoolParticleBulletPlayerExplosionMole;
  Engine::Ref<ObjectPool> m_PoolBulletPlayerWorm;
  Engine::Ref<ObjectPool> m_PoolBulletBossKnight;
  Engine::Ref<ObjectPool> m_PoolBulletWave;
  Engine::Ref<ObjectPool> m_PoolBulletEyeBoss;
  Engine::Ref<ObjectPool> m_PoolPiercingBullet;
  Engine::Ref<ObjectPool> m_PoolBoomerangBullet;
  Engine::Ref<ObjectPool> m_PoolBossMonster;
  Engine::Ref<ObjectPool> m_PoolBouncingBullet;
  Engine::Ref<ObjectPool> m_PoolParticleBulletPiercing;

  // Both throw std::out_of_range naming "type" for a value outside 0..22; a pool that was
  // never set is logged and the call does nothing (PoolTake gives null).
  Engine::GameObject* PoolTake(PoolType type);
  void PoolReturn(PoolType type, Engine::GameObject& obj);

  // The field `type` selects.
  Engine::Ref<ObjectPool>& PoolField(PoolType type);

 private:
  ObjectPool* PoolFor(PoolType type, const char* operation);
};

}  // namespace Vorlaine::Module::Pooling
