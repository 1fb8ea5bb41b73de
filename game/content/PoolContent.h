#pragma once
// The pools of the scene: which template each pool copies, how many copies it holds at
// start and how fast it builds them over the first frames.
#include <cstdint>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/module/pooling/ExtensionMethod.h"
#include "game/module/pooling/PoolType.h"

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine
namespace Vorlaine::Module::Pooling {
class PoolManager;
}

namespace Vorlaine::Content {

// What one pool holds, and how it is built and grows.
struct PoolData {
  Module::Pooling::PoolType type;
  Engine::ObjectTemplate object;
  int32_t initialCount;
  Module::Pooling::ExtensionMethod extensionMethod;
  int32_t progressiveInstantiationPerFrame;
};

// Gives each pool of `pools` its template, size and growth (SetPoolData); returns how many it
// set. A pool the manager lacks is made under `poolsParent`, or logged when there is none.
int ApplyPools(Module::Pooling::PoolManager& manager, std::vector<PoolData> pools, Engine::Transform* poolsParent = nullptr);

void AddPools(Engine::Scene& scene, Module::Pooling::PoolManager& manager);

}  // namespace Vorlaine::Content
