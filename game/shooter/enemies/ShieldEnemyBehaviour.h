#pragma once
// The protector: a follower carrying a shield that keeps turning towards the ship and
// swallows player bullets. A knock-out freezes the shield with the body.
#include "engine/core/Ref.h"
#include "game/shooter/enemies/EnemyBehaviour.h"

namespace Vorlaine::Shooter {

class ShieldBehaviour;

class ShieldEnemyBehaviour : public EnemyBehaviour {
 public:
  Engine::Ref<ShieldBehaviour> m_Shield;
  float m_ShieldRotationSpeed = 5;
  float m_DefaultShieldRotationSpeed = 5;

  float ShieldRotationSpeed() const { return m_ShieldRotationSpeed; }
  void SetShieldRotationSpeed(float speed) { m_ShieldRotationSpeed = speed; }

  void OnEnable() override;
  void KnockOut(float duration) override;
  void ResetSpeed() override;
};

}  // namespace Vorlaine::Shooter
