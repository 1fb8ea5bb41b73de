/*
 * Replaces the enemy's enable, update, trigger and death steps with ones for a fixed target, while
 * still using the base class for turning, hits and feedback. None of these overrides calls the
 * base version, so whatever the target needs from it has to be repeated here.
 */
#include "game/shooter/enemies/TutorialEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/TutorialManager.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

using Core::State;

void TutorialEnemy::OnEnable() {
  if (Core::TutorialManager::Instance) Core::TutorialManager::Instance->Place(GetGameObject());
  TakePaletteColors(false);
  // Tweens left on the object or its visual are stopped before the scale is set, or they could
  // overwrite it.
  Engine::DOKill(GetTransform());
  if (Engine::Transform* visual = m_Visual.Get()) {
    Engine::DOKill(*visual);
    visual->SetLocalScale(glm::vec3(VISUAL_SCALE));
  }
  m_LifePoints = m_MaxLifePoints;
  // The current speeds become the defaults, so they must hold their normal values when the target
  // is enabled.
  m_DefaultSpeed = m_Speed;
  m_DefaultRotationSpeed = m_RotationSpeed;
  ResetColor();
}

void TutorialEnemy::Update() {
  TurnTowards(DirectionToShip(), m_RotationSpeed * Engine::Time::DeltaTime() * EnemyRotation());
}

void TutorialEnemy::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (!(StateIs(State::TUTORIAL) || StateIs(State::INGAME)) || !other.CompareTag("Bullet")) return;
  int damage = 1;
  if (auto* bullet = other.GetGameObject().GetComponent<BulletBehaviour>()) {
    // The damage is read before the bullet is destroyed; a bullet without the component counts as
    // 1.
    damage = bullet->Damage();
    bullet->DestroyEffect();
  }
  HitBy(other, damage);
}

void TutorialEnemy::TakeDamage(Engine::Transform& other, int damage) {
  // The target stands where the tutorial put it: its knock-back is not kept in the arena.
  ApplyHit(HitPushTarget(other), damage, glm::vec3(VISUAL_SCALE), {1, 3, 2});
}

void TutorialEnemy::DestroyEffect() {
  DeathFeedback();
  GetScene().Destroy(GetGameObject());
  // Raised last, after the feedback and the removal request, and through the singleton, so no
  // member of this object is used after Destroy.
  if (Core::TutorialManager::Instance) Core::TutorialManager::Instance->OnTutorialEnemyKill.Raise();
}

}  // namespace Vorlaine::Shooter
