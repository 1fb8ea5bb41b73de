/*
 * Runs a pooled boss bullet through two states held in m_Launch: false keeps it at a fixed offset
 * from the boss, true sends it along m_Direction. The bullet must already be in position when
 * Initialize runs, because the offset is measured from where it stands. Launch(delay) only books
 * two timed calls, the start of the flight and the return, and ReturnToPool cancels whatever is
 * still pending.
 */
#include "game/shooter/bosses/UrsinBulletBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Ursin.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void UrsinBulletBehaviour::OnEnable() { m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(); }

void UrsinBulletBehaviour::Initialize(bool scaleAnimation) {
  Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
  if (sprite && DAManager::Instance) sprite->SetColor(DAManager::Instance->SecondColor);
  m_Launch = false;
  if (scaleAnimation && sprite) {
    Engine::Transform& s = sprite->GetTransform();
    // Only y starts at 0, so the tween to SCALE opens the sprite from a flat line at full width.
    s.SetLocalScale({SCALE, 0, SCALE});
    Engine::DOScale(s, SCALE, GROWTH).SetDelay(GROWTH_DELAY).SetEase(Engine::Ease::InOutBack);
  }
  const Boss_Ursin* boss = GetScene().FindObjectOfType<Boss_Ursin>();
  m_Boss = boss ? &boss->GetTransform() : nullptr;
  // World-space and taken once, so the bullet follows the boss's movement but does not turn with
  // its rotation.
  m_Offset = boss ? GetTransform().Position() - boss->GetTransform().Position() : glm::vec3(0);
}

void UrsinBulletBehaviour::Launch(float delay, EnemyBehaviour*, Engine::Transform* transformTarget) {
  RememberLauncher(transformTarget);
  Invoke("ReturnToPool", delay + FLIGHT, [this] { ReturnToPool(); });
  Invoke("Launch", delay, [this] { Launch(); });
}

void UrsinBulletBehaviour::Launch() {
  Engine::Transform& t = GetTransform();
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    sprite->SetColor(Engine::Color::white);
    const Engine::Color enemy = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
    Engine::DOColor(*sprite, enemy, LAUNCH_FLASH).SetDelay(LAUNCH_FLASH);
  }
  Engine::DOPunchScale(t, glm::vec3(LAUNCH_PUNCH), LAUNCH_FLASH, 10, 1);
  // Fixed at launch: turning the bullet afterwards does not bend its path.
  m_Direction = t.Right();
  m_Launch = true;
}

void UrsinBulletBehaviour::Update() {
  if (ReturnIfBossGone()) return;
  Engine::Transform& t = GetTransform();
  if (m_Launch) {
    t.SetPosition(t.Position() + m_Direction * Engine::Time::DeltaTime() * m_Speed);
    return;
  }
  if (const Engine::Transform* boss = m_Boss.Get()) t.SetPosition(boss->Position() + m_Offset);
}

void UrsinBulletBehaviour::ReturnToPool() {
  BossBullet::ReturnToPool();
  // Drops a launch still pending from this use, which would otherwise fire on the copy once it is
  // back in the pool or in use again.
  CancelInvoke();
  m_Launch = false;
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_BOSS_TRIANGLE, GetGameObject());
}

}  // namespace Vorlaine::Shooter
