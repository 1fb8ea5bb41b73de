/*
 * Keeps a shield centred on its parent and turned towards the ship, and destroys bullets that
 * reach it. OnEnable snaps to the target rotation, Update then eases after it, and both take that
 * target from TargetRotation.
 */
#include "game/shooter/enemies/ShieldBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/shooter/enemies/ShieldEnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

void ShieldBehaviour::Start() {
  // The owner's speed is copied once here; later changes, such as a knock-out's 0, have to come
  // through SetShieldRotationSpeed.
  ShieldEnemyBehaviour* owner = GetGameObject().GetComponentInParent<ShieldEnemyBehaviour>();
  m_EnemyBehaviour = owner;
  if (owner) m_ShieldRotationSpeed = owner->m_ShieldRotationSpeed;
}

// Measured from the parent, or from the shield itself if it has none. With no ship the direction
// is zero. For a ship straight to the right, the -90 offset turns the shield's +y onto +x.
glm::quat ShieldBehaviour::TargetRotation() const {
  const Engine::Transform* parent = GetTransform().Parent();
  const glm::vec3 from = parent ? parent->Position() : GetTransform().Position();
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : from;
  return EnemyBehaviour::Facing(EnemyBehaviour::Normalized(ship - from), FACING_OFFSET);
}

void ShieldBehaviour::OnEnable() {
  Engine::SpriteRenderer* sprite = GetGameObject().GetComponent<Engine::SpriteRenderer>();
  m_Sprite = sprite;
  if (sprite && DAManager::Instance) sprite->SetColor(DAManager::Instance->SecondColor);
  GetTransform().SetRotation(TargetRotation());
}

void ShieldBehaviour::Update() {
  Engine::Transform& t = GetTransform();
  t.SetLocalPosition(glm::vec3(0));
  // The share of the remaining turn made this frame: speed 5, a frame of 0.02 s and a modifier of
  // 1 give 0.1. The clamp stops a long frame from turning past the target, and a speed of 0 holds
  // the shield still.
  const float factor = m_ShieldRotationSpeed * Engine::Time::DeltaTime() * EnemyBehaviour::EnemyRotation();
  t.SetRotation(Engine::Quaternions::Slerp(t.Rotation(), TargetRotation(), std::clamp(factor, 0.0f, 1.0f)));
}

void ShieldBehaviour::OnTriggerEnter2D(Engine::Collider2D& other) {
  const Core::GameManager* game = Core::GameManager::Instance;
  if (!game || game->CurrentState != Core::State::INGAME || !other.CompareTag("Bullet")) return;
  if (auto* bullet = other.GetGameObject().GetComponent<BulletBehaviour>()) bullet->DestroyEffect();
}

}  // namespace Vorlaine::Shooter
