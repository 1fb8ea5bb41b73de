#pragma once
// The knight's straight bullet (pool BULLET_KNIGHT), four of which leave each landing of its
// last phase: it flashes, then flies along its own right axis, speeding up by 10 units/s
// every second until it reaches m_Speed. Until it is launched it rides m_Boss at m_Offset,
// when set (the knight does not set it, so its bullets wait where they were placed).
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/shooter/bosses/BossBullet.h"

namespace Vorlaine::Shooter {

class KnightBulletBehaviour : public BossBullet {
 public:
  static constexpr float ACCELERATION = 10;
  static constexpr float LAUNCH_ALPHA = 0.6f;

  glm::vec3 m_Offset{0};
  Engine::Ref<Engine::Transform> m_Boss;
  float m_CurrentSpeed = 0;

  void OnEnable() override;
  void Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) override;
  void Launch() override;
  void ReturnToPool() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
