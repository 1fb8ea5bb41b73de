/*
 * Flies a pooled bullet in two stages. The Launch with arguments only sets timers, and the one
 * without them starts the flight by fixing m_Direction and setting m_Launch. Until then Update can
 * keep the bullet beside m_Boss; afterwards it speeds it up along the fixed direction.
 */
#include "game/shooter/bosses/KnightBulletBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void KnightBulletBehaviour::OnEnable() {
  m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
  m_CurrentSpeed = 0;
}

void KnightBulletBehaviour::Launch(float delay, EnemyBehaviour*, Engine::Transform* transformTarget) {
  RememberLauncher(transformTarget);
  // Both timers count from this call, so the time in flight is m_DestructionDelay less the launch
  // delay.
  Invoke("ReturnToPool", m_DestructionDelay, [this] { ReturnToPool(); });
  Invoke("Launch", delay, [this] { Launch(); });
}

void KnightBulletBehaviour::Launch() {
  Engine::Transform& t = GetTransform();
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    sprite->SetColor(Engine::Color(1, 1, 1, LAUNCH_ALPHA));
    const Engine::Color enemyColor = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
    Engine::DOColor(*sprite, enemyColor, LAUNCH_FLASH).SetDelay(LAUNCH_FLASH);
  }
  Engine::DOPunchScale(t, glm::vec3(LAUNCH_PUNCH), LAUNCH_FLASH, 10, 1);
  // Read once, so turning the bullet later does not bend its flight.
  m_Direction = t.Right();
  m_Launch = true;
}

void KnightBulletBehaviour::Update() {
  if (ReturnIfBossGone()) return;
  Engine::Transform& t = GetTransform();
  if (!m_Launch) {
    if (const Engine::Transform* boss = m_Boss.Get()) t.SetPosition(boss->Position() + m_Offset);
    return;
  }
  const float dt = Engine::Time::DeltaTime();
  // The speed may pass m_Speed for one frame before it is set back: with m_Speed 8 and a 0.1 s
  // frame, 7.5 becomes 8.5, then 8.
  if (m_CurrentSpeed < m_Speed) m_CurrentSpeed += ACCELERATION * dt;
  else m_CurrentSpeed = m_Speed;
  t.SetPosition(t.Position() + m_Direction * dt * m_CurrentSpeed);
}

void KnightBulletBehaviour::ReturnToPool() {
  BossBullet::ReturnToPool();
  // An early return must also drop the pending destruction timer, or it could end the next use too
  // soon.
  CancelInvoke();
  m_Launch = false;
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_KNIGHT, GetGameObject());
}

}  // namespace Vorlaine::Shooter
