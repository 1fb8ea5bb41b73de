#pragma once
// Colours an enemy's hit effect from the palette each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class HitColorSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_Hit;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
