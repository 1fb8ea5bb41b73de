#include "game/content/PoolContent.h"

#include "engine/core/Scene.h"
#include "game/content/ProjectileTemplates.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Content {

void AddPools(Engine::Scene& scene, Module::Pooling::PoolManager& manager) {
  Engine::GameObject& root = scene.CreateObject("Pools");
  ApplyProjectilePools(manager, &root.GetTransform());
}

}  // namespace Vorlaine::Content
