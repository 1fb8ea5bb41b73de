#pragma once
// Colours the ship's death effect from the palette each time it is enabled: two gradients,
// and sparks whose start colour is drawn between the first and second colours.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class PlayerDeathColorSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_Hit_1, m_PS_Hit_2, m_PS_Hit_3, m_PS_Hit_4, m_PS_Hit_5, m_PS_Hit_6;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
