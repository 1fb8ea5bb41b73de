#include "game/content/PoolContent.h"

#include <vector>

#include "engine/core/Scene.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Content {
namespace {

using Module::Pooling::ExtensionMethod;
using Module::Pooling::ObjectPool;
using Module::Pooling::PoolType;

struct PoolEntry {
  PoolType type;
  Engine::ObjectTemplate pooled;
  int initialCount;
  int perFrame;
  ExtensionMethod growth = ExtensionMethod::Double;
};

std::vector<PoolEntry> PoolEntries() { return {}; }

}  // namespace

void AddPools(Engine::Scene& scene, Module::Pooling::PoolManager& manager) {
  Engine::GameObject& root = scene.CreateObject("Pools");
  for (PoolEntry& e : PoolEntries()) {
    Engine::GameObject& holder = scene.CreateObject(std::string(Module::Pooling::ToString(e.type)), &root.GetTransform());
    holder.SetActive(false);
    auto& pool = holder.AddComponent<ObjectPool>();
    pool.SetPoolData(std::move(e.pooled), e.initialCount, e.growth);
    pool.m_ProgressiveInstantiationPerFrame = e.perFrame;
    manager.PoolField(e.type) = pool;
    holder.SetActive(true);
  }
}

}  // namespace Vorlaine::Content
