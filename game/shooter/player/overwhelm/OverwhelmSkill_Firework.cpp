/*
 * Takes mines from the pool, places them at this object's position and gives each its own
 * direction, all within the one trigger call.
 */
#include "game/shooter/player/overwhelm/OverwhelmSkill_Firework.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void OverwhelmSkill_Firework::TriggerOverwhelmSkill() {
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::SuperNova);
  Skills::ShakeForSkill();
  PoolManager* pools = PoolManager::Instance;
  if (!pools) return;
  for (int i = 0; i < m_AmountToSpawn; ++i) {
    Engine::GameObject* mine = pools->PoolTake(PoolType::BULLET_MINE);
    // The angle depends on i alone, so a failed take leaves a gap in the star and the other mines
    // keep their places.
    if (!mine) continue;
    mine->GetTransform().SetPosition(GetTransform().Position());
    // With 10 mines the step is 36 degrees, so mine 1 heads for about (0.81, 0.59). An amount of 0
    // never reaches this division.
    const float theta = glm::radians(360.0f / static_cast<float>(m_AmountToSpawn) * static_cast<float>(i));
    if (auto* b = mine->GetComponent<BulletBehaviour>()) b->m_Direction = {std::cos(theta), std::sin(theta), 0};
  }
}

}  // namespace Vorlaine::Shooter
