#pragma once
// The blast effects of skills take the palette's third colour, the colour of the ship's
// super shots, whenever they appear.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Vorlaine::Shooter::Skills {

class SkillExplosion : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_PS;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter::Skills
