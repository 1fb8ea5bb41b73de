#pragma once
// Colours an enemy's destruction effect from the palette each time it is enabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class DeathEnemyColorSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_Death_1, m_PS_Death_2;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
