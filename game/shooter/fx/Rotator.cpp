/*
 * Turns the object each frame by speed times frame time times the enemies' current speed factor.
 */
#include "game/shooter/fx/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

void Rotator::Update() {
  // With no skill library in the scene the factor is 1, plain m_RotationSpeed.
  const float enemySpeed = Skills::Library::Instance ? Skills::Library::Instance->EnemySpeed : 1.0f;
  GetTransform().Rotate(glm::vec3(0, 0, m_RotationSpeed * Engine::Time::DeltaTime() * enemySpeed));
}

}  // namespace Vorlaine::Shooter
