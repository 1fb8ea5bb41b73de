/*
 * Replaces the plain chase of the base class with a distance check. Update retreats, approaches or
 * calls OpenFire, which sets m_Shoot; while that flag is set, Update spins the visual but neither
 * moves nor turns the enemy. A delayed call clears the flag again.
 */
#include "game/shooter/enemies/DistanceEnemyBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/shooter/enemies/ProjectileCreator.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

using Core::State;

void DistanceEnemyBehaviour::OnEnable() {
  EnemyBehaviour::OnEnable();
  CancelInvoke("CanShootAgain");
  // The call that would clear the flag has just been cancelled, so a copy pooled between salvos
  // would otherwise come back unable to move.
  m_Shoot = false;
}

void DistanceEnemyBehaviour::Update() {
  if (!StateIs(State::INGAME)) return;
  const float dt = Engine::Time::DeltaTime();
  if (Engine::Transform* visual = m_Visual.Get()) visual->Rotate({0, 0, VISUAL_SPIN * dt * EnemyRotation()});
  const glm::vec3 dir = DirectionToShip();
  if (m_Shoot) return;

  Engine::Transform& t = GetTransform();
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : t.Position();
  const float distance = glm::length(glm::vec2(ship) - glm::vec2(t.Position()));
  const glm::vec3 step = dir * m_Speed * dt * EnemySpeed();
  // With the defaults of 5 and 12, a distance of 4 retreats, 14 approaches and 8 fires. Without a
  // ship the distance is 0 and `dir` is zero, so the enemy stays put and holds fire.
  if (distance < m_DistanceMin) t.SetPosition(ClampPosition(t.Position() - step));
  else if (distance > m_DistanceMax) t.SetPosition(ClampPosition(t.Position() + step));
  else OpenFire();
  // The turn follows the enemy-speed modifier, not the rotation one.
  TurnTowards(dir, m_RotationSpeed * dt * EnemySpeed());
}

void DistanceEnemyBehaviour::OpenFire() {
  m_Shoot = true;
  if (ProjectileCreator* gun = m_ProjectileCreator.Get()) gun->InitializeShoot();
  Invoke("CanShootAgain", SALVO_INTERVAL, [this] { m_Shoot = false; });
}

}  // namespace Vorlaine::Shooter
