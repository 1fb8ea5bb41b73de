#pragma once
// The pools of the scene: which template each pool copies, how many copies it holds at
// start and how fast it builds them over the first frames.
namespace Engine {
class Scene;
}
namespace Vorlaine::Module::Pooling {
class PoolManager;
}

namespace Vorlaine::Content {

void AddPools(Engine::Scene& scene, Module::Pooling::PoolManager& manager);

}  // namespace Vorlaine::Content
