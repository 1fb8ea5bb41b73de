#pragma once
// Colours the ship's hit (repulsion) effect from the palette each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class PlayerHitColorSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_Hit_1, m_PS_Hit_2;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
