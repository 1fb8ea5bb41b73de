/*
 * Answers a dash with a delayed ring of pooled bullets: _Activate only starts the timer, and
 * Activate fires the ring when it runs out. The ring starts from where the skill is at that
 * moment, not where the dash began.
 */
#include "game/shooter/skills/Skill_BulletsAfterDash.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter::Skills {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void Skill_BulletsAfterDash::Subscribe() {
  if (PlayerBehaviour::Instance) SubscribeTo(PlayerBehaviour::Instance->OnDash, [this] { _Activate(); });
  m_BulletCountToInstantiate = Whole(LevelValue());
}

void Skill_BulletsAfterDash::_Activate() { Invoke("Activate", DELAY, [this] { Activate(); }); }

void Skill_BulletsAfterDash::Activate() {
  PoolManager* pools = PoolManager::Instance;
  if (!pools) return;
  const Engine::Transform& t = GetTransform();
  const int n = m_BulletCountToInstantiate;
  for (int i = 0; i < n; ++i) {
    Engine::GameObject* bullet = pools->PoolTake(PoolType::BULLET_DEFAULT);
    if (!bullet) continue;
    bullet->GetTransform().SetPosition(t.Position());
    // Splits the circle evenly: with n = 4 the angles are 0, 90, 180 and 270 degrees, and the
    // first bullet heads for -x. A bullet the pool could not give leaves a gap.
    const float theta = glm::radians(static_cast<float>(i) / static_cast<float>(n) * 360.0f);
    if (auto* b = bullet->GetComponent<BulletBehaviour>()) b->m_Direction = {-std::cos(theta), -std::sin(theta), 0};
    bullet->GetTransform().SetRotation(t.Rotation());
  }
}

}  // namespace Vorlaine::Shooter::Skills
