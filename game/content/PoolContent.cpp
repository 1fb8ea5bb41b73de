/*
 * Hands each pool its template, size and growth, creating pools the manager has no entry for.
 * AddPools makes one root object and passes each content group's list through ApplyPools, which
 * configures a pool before switching it on.
 */
#include "game/content/PoolContent.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/EyeTemplate.h"
#include "game/content/KnightTemplate.h"
#include "game/content/MonsterTemplate.h"
#include "game/content/WormTemplate.h"
#include "game/content/ProjectileTemplates.h"
#include "game/content/UrsinTemplate.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Content {

// The list is taken by value because each template is moved out of it into its pool.
int ApplyPools(Module::Pooling::PoolManager& manager, std::vector<PoolData> pools, Engine::Transform* poolsParent) {
  int applied = 0;
  for (PoolData& data : pools) {
    Module::Pooling::ObjectPool* pool = manager.PoolField(data.type).Get();
    if (!pool && poolsParent) {
      // Made inactive so that it fills once its data is set, when it is switched on below.
      Engine::GameObject& holder = poolsParent->GetGameObject().GetScene().CreateObject(
          std::string(Module::Pooling::ToString(data.type)), poolsParent);
      holder.SetActive(false);
      pool = &holder.AddComponent<Module::Pooling::ObjectPool>();
      // Registered with the manager, so a later call for the same type finds this pool instead of
      // making another.
      manager.PoolField(data.type) = *pool;
    }
    if (!pool) {
      Engine::Log::Error("Content", "no pool is set for {}: its objects cannot be pooled", Module::Pooling::ToString(data.type));
      // Skips only this entry; the rest are still applied, and the returned count falls short by
      // one.
      continue;
    }
    pool->m_ProgressiveInstantiationPerFrame = data.progressiveInstantiationPerFrame;
    pool->SetPoolData(std::move(data.object), data.initialCount, data.extensionMethod);
    pool->GetGameObject().SetActive(true);
    ++applied;
  }
  return applied;
}

// With a parent always given, a missing pool is created and never logged as an error.
void AddPools(Engine::Scene& scene, Module::Pooling::PoolManager& manager) {
  Engine::GameObject& root = scene.CreateObject("Pools");
  ApplyProjectilePools(manager, &root.GetTransform());
  ApplyPools(manager, EnemyPools(), &root.GetTransform());
  ApplyPools(manager, BossPools(), &root.GetTransform());
  ApplyPools(manager, MonsterPools(), &root.GetTransform());
  ApplyPools(manager, UrsinPools(), &root.GetTransform());
  ApplyPools(manager, WormPools(), &root.GetTransform());
  ApplyPools(manager, EyePools(), &root.GetTransform());
}

}  // namespace Vorlaine::Content
