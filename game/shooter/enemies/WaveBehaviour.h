#pragma once
// A short-lived spawned group, such as a group of pool spawners: it removes its own object
// m_DestroyAfter seconds after it starts. What it placed lives on.
#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class WaveBehaviour : public Engine::Component {
 public:
  float m_DestroyAfter = 0.2f;

  void Start() override;
};

}  // namespace Vorlaine::Shooter
