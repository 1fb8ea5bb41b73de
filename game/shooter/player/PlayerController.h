#pragma once
// Flies the ship from the movement input inside the arena and turns it toward the aim while
// shooting, else toward the direction of travel. Its bounds are the ones the dash uses too.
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
  glm::vec2 m_MinMaxY{-12, 12};
  glm::vec2 m_MinMaxX{-6.5f, 6.5f};
  float m_Speed = 9;
  float m_RotationSpeed = 40;
  Engine::Ref<Engine::Transform> m_Visor;

  static inline glm::vec2 s_MinMaxY{-12, 12};
  static inline glm::vec2 s_MinMaxX{-6.5f, 6.5f};

  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  glm::vec2 MinMaxX() const { return m_MinMaxX; }
  glm::vec2 MinMaxY() const { return m_MinMaxY; }

  static glm::vec3 ClampPosition(glm::vec3 position);

  void Start() override;
  void Update() override;
  void Move(glm::vec2 move);
  void Rotate();
};

}  // namespace Vorlaine::Shooter
