#pragma once
// Colours a bullet's particles from the palette each time it is enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class BulletParticleColorChanger : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_PSDash;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
