#pragma once
// The protector's shield: a child that turns its +y towards the ship in every state and
// destroys any player bullet that touches it during play. It never hurts its owner and has
// no life of its own; its collider is tagged "Shield", which the ship takes damage from.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter {

class ShieldEnemyBehaviour;

class ShieldBehaviour : public Engine::Component {
 public:
  // The shield's +y faces the ship, not its +x.
  static constexpr float FACING_OFFSET = -90;

  Engine::Ref<ShieldEnemyBehaviour> m_EnemyBehaviour;
  float m_ShieldRotationSpeed = 0.05f;
  Engine::Ref<Engine::SpriteRenderer> m_Sprite;

  float ShieldRotationSpeed() const { return m_ShieldRotationSpeed; }
  void SetShieldRotationSpeed(float speed) { m_ShieldRotationSpeed = speed; }

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;

 private:
  // Where the shield would face: the ship, seen from the owner.
  glm::quat TargetRotation() const;
};

}  // namespace Vorlaine::Shooter
