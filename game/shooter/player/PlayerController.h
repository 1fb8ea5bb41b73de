#pragma once
// Flies the ship from the movement input inside the arena and turns it toward the aim while
// shooting, else toward the direction of travel. Its bounds are the arena's (Library), kept
// as the enemies keep them; the dash clamps to them and the bullets fly a little past them.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter {

class PlayerController : public Engine::Component {
 public:
  float m_Speed = 9;
  float m_RotationSpeed = 40;
  Engine::Ref<Engine::Transform> m_Visor;

  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  // The allowed ranges of the ship's world x and y, read from the arena every time.
  static glm::vec2 MinMaxX();
  static glm::vec2 MinMaxY();

  static glm::vec3 ClampPosition(glm::vec3 position);

  void Update() override;
  void Move(glm::vec2 move);
  void Rotate();
};

}  // namespace Vorlaine::Shooter
