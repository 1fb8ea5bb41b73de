#pragma once
// Colours the dash particles from the palette each time they are enabled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Vorlaine::Shooter {

class DashParticleColorChanger : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_PSDash;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
