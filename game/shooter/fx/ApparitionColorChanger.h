#pragma once
// Colours an enemy's appearance effect from the palette each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class ApparitionColorChanger : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_1, m_PS_2, m_PS_3, m_PS_4, m_PS_5;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
