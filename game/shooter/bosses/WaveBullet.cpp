/*
 * Plays a stationary ring whose growth and fade start as soon as the object is enabled, not when
 * it is launched. Launch(delay) books the flash, the end of the collider and the return to the
 * pool, while Update does nothing but check that the boss still exists. Since copies are reused,
 * OnEnable has to undo what the previous use left behind.
 */
#include "game/shooter/bosses/WaveBullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void WaveBullet::OnEnable() {
  // Pooled copies are built and switched off while the scene loads, before any palette.
  if (!DAManager::Instance) return;
  m_Collider2D = GetGameObject().GetComponent<Engine::Collider2D>();
  // DisableCollider switched it off near the end of the last use, so a reused ring would hurt
  // nobody without this.
  if (Engine::Collider2D* collider = m_Collider2D.Get()) collider->SetEnabled(true);
  m_SpriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
  Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
  if (sprite) {
    Engine::DOKill(*sprite);
    // The last use faded the sprite to alpha 0; this restores the alpha and keeps the colour.
    sprite->SetColor(sprite->GetColor().WithAlpha(1));
  }
  Engine::Transform& t = GetTransform();
  Engine::DOKill(t);
  t.SetLocalScale(glm::vec3(0));
  Engine::DOScale(t, FULL_SCALE, GROWTH).SetEase(Engine::Ease::Linear);
  // Starts at 0.8 s and lasts 0.2 s, so the ring vanishes just as it reaches full size at 1 s.
  if (sprite) Engine::DOFade(*sprite, 0, FADE).SetDelay(FADE_DELAY).SetEase(Engine::Ease::Linear);
}

void WaveBullet::OnDisable() { Engine::DOKill(GetTransform()); }

void WaveBullet::Launch(float delay, EnemyBehaviour*, Engine::Transform* transformTarget) {
  RememberLauncher(transformTarget);
  Invoke("ReturnToPool", m_DestructionDelay + delay, [this] { ReturnToPool(); });
  // Must stay ahead of the return by HARMLESS_END: with m_DestructionDelay = 1 and no delay, the
  // collider goes at 0.8 s and the ring at 1 s.
  Invoke("DisableCollider", m_DestructionDelay + delay - HARMLESS_END, [this] { DisableCollider(); });
  Invoke("Launch", delay, [this] { Launch(); });
}

void WaveBullet::Launch() {
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) {
    sprite->SetColor(Engine::Color::white);
    const Engine::Color enemyColor = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
    Engine::DOColor(*sprite, enemyColor, LAUNCH_FLASH).SetDelay(LAUNCH_FLASH);
  }
  m_Launch = true;
}

void WaveBullet::Update() { ReturnIfBossGone(); }

void WaveBullet::DisableCollider() {
  if (Engine::Collider2D* collider = m_Collider2D.Get()) collider->SetEnabled(false);
}

void WaveBullet::ReturnToPool() {
  BossBullet::ReturnToPool();
  // A ring sent back early, because its boss is gone, would otherwise keep its timed calls and
  // have them run during its next use.
  CancelInvoke();
  m_Launch = false;
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::BULLET_WAVE, GetGameObject());
}

}  // namespace Vorlaine::Shooter
