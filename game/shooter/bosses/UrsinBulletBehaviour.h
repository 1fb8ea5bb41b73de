#pragma once
// The Ursin's triangular bullet (pool BULLET_BOSS_TRIANGLE): placed in a ring around the
// boss, it grows on the boss and rides it at m_Offset while it waits, then flashes and flies
// outwards along its own right axis at m_Speed (the light-speed modifier does not slow it).
// A bullet whose boss is gone goes back to its pool.
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/shooter/bosses/BossBullet.h"

namespace Vorlaine::Shooter {

class UrsinBulletBehaviour : public BossBullet {
 public:
  static constexpr float SCALE = 0.3f;
  static constexpr float GROWTH = 1;
  static constexpr float GROWTH_DELAY = 0.4f;
  static constexpr float FLIGHT = 3;

  glm::vec3 m_Offset{0};
  Engine::Ref<Engine::Transform> m_Boss;

  void OnEnable() override;
  void Initialize(bool scaleAnimation);
  void Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) override;
  void Launch() override;
  void ReturnToPool() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
