/*
 * Routes takes and returns to the ObjectPool set for a PoolType. Both operations go through
 * PoolFor, which logs an unset pool, and PoolField, which checks the type and picks the member
 * through the POOL_FIELDS table. That table is indexed by the enum's number, so a new type needs
 * its entry at the same position: BLAZE_TRAIL is 8 and selects entry 8.
 */
#include "game/module/pooling/PoolManager.h"

#include <array>

#include "engine/core/Log.h"

namespace Vorlaine::Module::Pooling {

namespace {
using PoolFieldPointer = Engine::Ref<ObjectPool> PoolManager::*;
// In PoolType order.
constexpr std::array<PoolFieldPointer, POOL_TYPE_COUNT> POOL_FIELDS = {
    &PoolManager::m_PoolBulletDefault,
    &PoolManager::m_PoolEnemyDefault,
    &PoolManager::m_PoolEnemyShield,
    &PoolManager::m_PoolEnemyDistance,
    &PoolManager::m_PoolParticleBulletPlayerExplosion,
    &PoolManager::m_PoolParticleEnemyExplosion,
    &PoolManager::m_PoolBulletEnemy,
    &PoolManager::m_PoolParticleEnemyHit,
    &PoolManager::m_PoolOverwhelm_BlazeTrail,
    &PoolManager::m_PoolBulletBossTriangle,
    &PoolManager::m_PoolBulletDestroyer,
    &PoolManager::m_PoolParticleBulletPlayerExplosionDestroyer,
    &PoolManager::m_PoolBulletMole,
    &PoolManager::m_PoolParticleBulletPlayerExplosionMole,
    &PoolManager::m_PoolBulletPlayerWorm,
    &PoolManager::m_PoolBulletBossKnight,
    &PoolManager::m_PoolBulletWave,
    &PoolManager::m_PoolBulletEyeBoss,
    &PoolManager::m_PoolPiercingBullet,
    &PoolManager::m_PoolBoomerangBullet,
    &PoolManager::m_PoolBossMonster,
    &PoolManager::m_PoolBouncingBullet,
    &PoolManager::m_PoolParticleBulletPiercing,
};
}  // namespace

Engine::Ref<ObjectPool>& PoolManager::PoolField(PoolType type) {
  // Must come before the lookup, since operator[] on std::array does no range check of its own.
  CheckPoolType(type);
  return this->*POOL_FIELDS[static_cast<size_t>(type)];
}

// `operation` is used only in the log line, to tell which call failed.
ObjectPool* PoolManager::PoolFor(PoolType type, const char* operation) {
  ObjectPool* pool = PoolField(type).Get();
  if (!pool) Engine::Log::Error("PoolManager", "{}({}): no pool is set for that type", operation, ToString(type));
  return pool;
}

Engine::GameObject* PoolManager::PoolTake(PoolType type) {
  ObjectPool* pool = PoolFor(type, "PoolTake");
  // Null can also come from the pool itself, when it has no object to build copies from.
  return pool ? pool->PoolTake() : nullptr;
}

void PoolManager::PoolReturn(PoolType type, Engine::GameObject& obj) {
  // Pass the type the object was taken with, since the pool chosen here queues it for its own
  // later takes.
  if (ObjectPool* pool = PoolFor(type, "PoolReturn")) pool->PoolReturn(obj);
}

}  // namespace Vorlaine::Module::Pooling
