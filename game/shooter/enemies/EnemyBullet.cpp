/*
 * Carries a pooled bullet through waiting, flight and return. The Launch with arguments stores the
 * owner and the spawn point and schedules the plain Launch, which fixes the direction and
 * schedules ReturnToPool. Update reads m_Launch to choose between following the spawn point and
 * flying.
 */
#include "game/shooter/enemies/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void EnemyBullet::Start() { m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(); }

void EnemyBullet::Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) {
  // A reused copy still has the flag set from its last flight and would fly off at once instead of
  // waiting.
  m_Launch = false;
  m_Target = transformTarget;
  m_Enemy = enemy;
  Invoke("Launch", delay, [this] { Launch(); });
}

void EnemyBullet::Launch() {
  Engine::Transform& t = GetTransform();
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    // White for 0.2 s, then a 0.2 s fade, so the enemy colour is reached 0.4 s after launch.
    sprite->SetColor(Engine::Color::white);
    const Engine::Color enemyColor = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
    Engine::DOColor(*sprite, enemyColor, LAUNCH_FLASH).SetDelay(LAUNCH_FLASH);
  }
  Engine::DOPunchScale(t, glm::vec3(LAUNCH_PUNCH), LAUNCH_FLASH, 10, 1);
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : t.Position();
  // Computed once, so the bullet does not follow a ship that moves later. Without a ship it is
  // zero and the bullet hangs in place until its return.
  m_Direction = EnemyBehaviour::Normalized(ship - t.Position());
  m_Launch = true;
  Invoke("ReturnToPool", m_DestructionDelay, [this] { ReturnToPool(); });
}

void EnemyBullet::ReturnToPool() {
  // A bullet can come back early, after a touch or with its owner; a launch or return still
  // pending would then act on the reused copy.
  CancelInvoke();
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_ENEMY, GetGameObject());
}

void EnemyBullet::Update() {
  const EnemyBehaviour* owner = m_Enemy.Get();
  // No owner: a boss bullet, which moves itself.
  if (!owner) return;
  if (!owner->IsActiveAndEnabled()) {
    ReturnToPool();
    return;
  }
  Engine::Transform& t = GetTransform();
  if (!m_Launch) {
    if (const Engine::Transform* target = m_Target.Get()) t.SetPosition(target->Position());
    return;
  }
  // Speed 10 over 0.02 s with a modifier of 1 moves 0.2 units.
  t.SetPosition(t.Position() + m_Direction * Engine::Time::DeltaTime() * m_Speed * EnemyBehaviour::EnemySpeed());
}

}  // namespace Vorlaine::Shooter
