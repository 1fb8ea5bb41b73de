/*
 * Holds a pooled bullet on the worm until its delay runs out, then moves it in a straight line.
 * Initialise has to come before Launch(delay): it clears the launched state, and sets the
 * transform the bullet waits on. After that Update either follows that transform or advances the
 * bullet, and ReturnToPool clears the timers and the state for the next use.
 */
#include "game/shooter/bosses/WormBulletBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

namespace WormBulletParts {

Engine::Color EnemyColor() { return DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white; }

}  // namespace WormBulletParts

void WormBulletBehaviour::OnEnable() { m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(); }

void WormBulletBehaviour::Initialise(Engine::Transform& boss) {
  if (DAManager::Instance)
    if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->SetColor(DAManager::Instance->SecondColor);
  m_Launch = false;
  m_Boss = boss;
  // Done here because Launch(float) receives no target to remember, unlike the overload that takes
  // one.
  RememberLauncher(&boss);
}

void WormBulletBehaviour::Launch(float delay) {
  // Counted from the same moment as the launch below: with delay = 0.5 the bullet flies at 0.5 s
  // and returns at 3.5 s.
  Invoke("ReturnToPool", delay + LIFETIME, [this] { ReturnToPool(); });
  Invoke("Launch", delay, [this] { Launch(); });
}

void WormBulletBehaviour::Launch() {
  Engine::Transform& t = GetTransform();
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    sprite->SetColor(Engine::Color::white);
    Engine::DOColor(*sprite, WormBulletParts::EnemyColor(), LAUNCH_FLASH).SetDelay(LAUNCH_FLASH);
  }
  Engine::DOPunchScale(t, glm::vec3(LAUNCH_PUNCH), LAUNCH_FLASH, 10, 1);
  m_Direction = t.Right();
  m_Launch = true;
}

void WormBulletBehaviour::Update() {
  if (ReturnIfBossGone()) return;
  Engine::Transform& t = GetTransform();
  if (m_Launch) {
    t.SetPosition(t.Position() + m_Direction * Engine::Time::DeltaTime() * m_Speed);
    return;
  }
  // Replaces the position the firing segment gave it, with no offset, so a waiting bullet leaves
  // from where the worm is at launch time and not from that segment.
  if (const Engine::Transform* boss = m_Boss.Get()) t.SetPosition(boss->Position());
}

void WormBulletBehaviour::ReturnToPool() {
  BossBullet::ReturnToPool();
  CancelInvoke();
  // The next user must find the bullet waiting; left true, Update would move it along the old
  // direction.
  m_Launch = false;
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_WORM, GetGameObject());
}

}  // namespace Vorlaine::Shooter
