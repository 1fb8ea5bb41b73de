#pragma once
// Spins its object about z, in step with the enemies' speed (it slows down with them
// during LightSpeed).
#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class Rotator : public Engine::Component {
 public:
  // Degrees per second.
  float m_RotationSpeed = 0;

  float RotationSpeed() const { return m_RotationSpeed; }
  void SetRotationSpeed(float speed) { m_RotationSpeed = speed; }

  void Update() override;
};

}  // namespace Vorlaine::Shooter
