/*
 * Takes one pooled object, moves it to the spawner's position, then destroys the spawner even if
 * nothing was taken.
 */
#include "game/module/pooling/PoolSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Module::Pooling {

void PoolSpawner::Start() {
  if (PoolManager* manager = PoolManager::Instance) {
    // PoolTake has already activated the object, so the position is set after its activation.
    if (Engine::GameObject* o = manager->PoolTake(m_Type)) o->GetTransform().SetPosition(GetTransform().Position());
  } else {
    Engine::Log::Error("PoolSpawner", "'{}' found no PoolManager; nothing spawned", GetGameObject().Name());
  }
  GetScene().Destroy(GetGameObject());
}

}  // namespace Vorlaine::Module::Pooling
