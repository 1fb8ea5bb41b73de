#pragma once
// The gun of a copycat clone: while the ship's gun is silent in the overwhelm state, each
// clone fires the ship's bullets along the ship's aim at the ship's rate, as long as the
// player holds fire. Clone shots fill no gauge.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class CopyCatGun : public Engine::Component {
 public:
  float m_ShootCounter = 0;

  void Update() override;

 private:
  void Shoot(const glm::vec3& direction);
};

}  // namespace Vorlaine::Shooter
