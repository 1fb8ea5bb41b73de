/*
 * Plays one blast from the tweens and the timer that OnEnable starts, all delayed from the same
 * moment. The end of the shrink hands the object back to its pool, and OnDisable stops whatever is
 * still pending.
 */
#include "game/shooter/bosses/EyeExplosion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void EyeExplosion::OnEnable() {
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  // DisableCollider switched it off during the previous use.
  if (auto* collider = GetGameObject().GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
  Engine::Transform& t = GetTransform();
  Engine::DOKill(t);
  Engine::SpriteRenderer* sprite = m_Renderer.Get();
  if (sprite) Engine::DOKill(*sprite);
  t.SetLocalScale(glm::vec3(START_SCALE));
  // A duration of 0 makes this a jump at 0.1 s, not a gradual swell; the colour change below jumps
  // in the same way at 0.2 s.
  Engine::DOScale(t, SWELL_SCALE, 0).SetDelay(SWELL_AT);
  if (sprite) {
    sprite->SetColor(Engine::Color::white);
    Engine::DOColor(*sprite, palette->SecondColor, 0).SetDelay(COLOUR_AT);
    Engine::DOFade(*sprite, 0, FADE).SetDelay(FADE_AT);
  }
  Invoke("DisableCollider", HARMLESS_AT, [this] { DisableCollider(); });
  // Runs from 0.2 to 0.8 s, ending together with the fade (0.5 + 0.3). The return to the pool
  // depends on this tween completing.
  Engine::DOScale(t, 0, SHRINK).SetDelay(SHRINK_AT).SetEase(Engine::Ease::InOutBack).OnComplete([this] {
    if (PoolManager::Instance) PoolManager::Instance->PoolReturn(PoolType::EYE_EXPLOSION, GetGameObject());
  });
}

void EyeExplosion::OnDisable() {
  Engine::DOKill(GetTransform());
  if (Engine::SpriteRenderer* sprite = m_Renderer.Get()) Engine::DOKill(*sprite);
  CancelInvoke();
}

void EyeExplosion::DisableCollider() {
  if (auto* collider = GetGameObject().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

}  // namespace Vorlaine::Shooter
