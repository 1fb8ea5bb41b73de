#include "game/shooter/enemies/ShieldEnemyBehaviour.h"

#include "game/shooter/enemies/ShieldBehaviour.h"

namespace Vorlaine::Shooter {

void ShieldEnemyBehaviour::OnEnable() {
  // The base enable restores the shield's speed from the value of the previous spawn.
  EnemyBehaviour::OnEnable();
  m_DefaultShieldRotationSpeed = m_ShieldRotationSpeed;
}

void ShieldEnemyBehaviour::KnockOut(float duration) {
  EnemyBehaviour::KnockOut(duration);
  if (ShieldBehaviour* shield = m_Shield.Get()) shield->SetShieldRotationSpeed(0);
}

void ShieldEnemyBehaviour::ResetSpeed() {
  EnemyBehaviour::ResetSpeed();
  if (ShieldBehaviour* shield = m_Shield.Get()) shield->SetShieldRotationSpeed(m_DefaultShieldRotationSpeed);
}

}  // namespace Vorlaine::Shooter
