/*
 * Pops a pooled bullet in, then flies it straight along its up axis. OnEnable wipes the look left
 * by the last use, Launch stores who fired it, and Update moves it only while m_Launch is set.
 * ReturnToPool clears that flag, so a reused bullet waits again.
 */
#include "game/shooter/bosses/BulletMonsterBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void BulletMonsterBoss::OnEnable() {
  // Pooled copies are built and switched off while the scene loads, before any palette.
  if (!DAManager::Instance) return;
  if (!m_SpriteRenderer) m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
  Engine::Transform& t = GetTransform();
  // Tweens left from an earlier use would go on writing the scale and colour against the new ones.
  Engine::DOKill(t);
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    Engine::DOKill(*sprite);
    sprite->SetColor(Engine::Color::white);
    Engine::DOColor(*sprite, DAManager::Instance->SecondColor, COLOR_DURATION);
  }
  t.SetLocalScale(glm::vec3(0));
  // OutBack swells a little past full size before settling at 1.
  Engine::DOScale(t, 1, GROWTH).SetEase(Engine::Ease::OutBack);
}

void BulletMonsterBoss::Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) {
  RememberLauncher(transformTarget);
  // The launcher is only remembered: the bullet waits where it was placed.
  EnemyBullet::Launch(delay, enemy, nullptr);
}

void BulletMonsterBoss::Update() {
  // The boss check comes first so that it also covers bullets still waiting to launch.
  if (ReturnIfBossGone() || !m_Launch) return;
  Engine::Transform& t = GetTransform();
  t.SetPosition(t.Position() + t.Up() * Engine::Time::DeltaTime() * m_Speed * EnemyBehaviour::EnemySpeed());
}

void BulletMonsterBoss::ReturnToPool() {
  BossBullet::ReturnToPool();
  // No timer may carry over into the bullet's next use.
  CancelInvoke();
  m_Launch = false;
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_BOSS_MONSTER, GetGameObject());
}

}  // namespace Vorlaine::Shooter
