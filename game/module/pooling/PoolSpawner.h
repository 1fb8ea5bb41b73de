#pragma once
// A placeholder in an authored layout: when it starts it puts an object of its pool type
// where it stands and removes itself.
#include "engine/core/Component.h"
#include "game/module/pooling/PoolType.h"

namespace Vorlaine::Module::Pooling {

class PoolSpawner : public Engine::Component {
 public:
  PoolType m_Type = PoolType::ENEMY_DEFAULT;

  void Start() override;
};

}  // namespace Vorlaine::Module::Pooling
