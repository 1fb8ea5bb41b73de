/*
 * Links one segment of the body to its worm: damage goes up to Boss_Worm, and firing orders come
 * down from WormMovement through Shoot. JoinWorm supplies the worm and the first firing direction,
 * and each teleport replaces that direction. The segment holds no life total here, and Update
 * destroys it once the worm reference is empty.
 */
#include "game/shooter/bosses/WormPartBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/bosses/WormBulletBehaviour.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;

void WormPartBehaviour::JoinWorm(Boss_Worm& worm) {
  m_Worm = worm;
  // A segment grown during a pass missed that pass's teleport, so it takes the current place from
  // the worm.
  m_DirectionToReach = worm.m_CurrentTransformPlace;
}

void WormPartBehaviour::Start() {
  m_SpriteRenderer = GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
  Engine::Transform& t = GetTransform();
  if (t.ChildCount() > 0) {
    // The growth animates the child, which leaves the root free to keep the size WormMovement
    // gives each segment.
    Engine::Transform& visual = *t.GetChild(0);
    m_BodyPartVisual = visual;
    visual.SetLocalScale(glm::vec3(0));
    Engine::DOScale(visual, 1, GROW_DURATION).SetEase(Engine::Ease::OutBack);
  }
  // A segment grown after the worm was hurt looks hurt from the start.
  if (const Boss_Worm* worm = m_Worm.Get(); worm && worm->IsHurt()) Hurt();
}

void WormPartBehaviour::OnEnable() {
  TakePaletteColors(false);
  Engine::DOKill(GetTransform());
  if (Engine::Transform* visual = m_Visual.Get()) Engine::DOKill(*visual);
  ResetColor();
}

void WormPartBehaviour::Update() {
  const Boss_Worm* worm = m_Worm.Get();
  if (!worm) {
    GetScene().Destroy(GetGameObject());
    return;
  }
  // A dying worm still exists, so its segments stay visible but can no longer be hit.
  if (worm->Phase() == BossPhase::DEATH)
    if (auto* collider = GetGameObject().GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

void WormPartBehaviour::TakeDamage(Engine::Transform&, int damage) {
  if (Boss_Worm* worm = m_Worm.Get()) worm->TakeDamage(damage);
  if (Engine::SpriteRenderer* sprite = m_Sprite.Get()) sprite->SetColor(m_FeedbackColor);
  // Restarts the flash on every hit; an older timer would otherwise cut the newest flash short.
  CancelInvoke("ResetColor");
  Invoke("ResetColor", FEEDBACK_DURATION, [this] { ResetColor(); });
}

void WormPartBehaviour::Hurt() {
  if (Engine::ParticleSystem* ps = m_PSHurt.Get()) ps->Play();
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->SetSprite(m_Hurt);
}

// Takes all twelve bullets from the pool at once and staggers them only by launch delay. It fires
// nothing if the direction, visual, worm or pool is missing.
void WormPartBehaviour::Shoot(float delay) {
  const Engine::Transform* direction = m_DirectionToReach.Get();
  const Engine::Transform* from = m_BodyPartVisual.Get();
  Boss_Worm* worm = m_Worm.Get();
  if (!direction || !from || !worm || !PoolManager::Instance) return;
  const glm::quat side = direction->Rotation();
  // Brings the angle into 0 to 360: -90 becomes 270 and 370 becomes 10. Adding 180 then gives the
  // opposite side.
  const float z = std::fmod(std::fmod(direction->EulerAngles().z, 360.0f) + 360.0f, 360.0f);
  const glm::vec3 opposite{0, 0, z + 180};
  for (int j = 1; j <= VOLLEY_PAIRS; ++j) {
    // j starts at 1, so even the first pair waits 1/7 s; with delay = 0.2 the pairs leave from
    // about 0.34 to 1.06 s.
    const float launchDelay = static_cast<float>(j) * PAIR_STEP + delay;
    for (int k = 0; k < 2; ++k) {
      Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_WORM);
      // An empty pool ends the volley here, while the bullets already taken still launch.
      if (!o) return;
      Engine::Transform& t = o->GetTransform();
      t.SetPosition(from->Position());
      if (k == 0) t.SetLocalRotation(side);
      else t.SetLocalEulerAngles(opposite);
      if (auto* bullet = o->GetComponent<WormBulletBehaviour>()) {
        bullet->Initialise(worm->GetTransform());
        bullet->Launch(launchDelay);
      }
    }
  }
}

}  // namespace Vorlaine::Shooter
