#pragma once
// The Ursin: a boss surrounded by long rotating tails, each a head far out on its own
// rotator joined to the boss by a beam. Its own rotator turns all the tails slowly. First
// phase: half the tails (the even ones) are out and one of them sweeps a full turn every
// 7 s. At exactly 350 life it travels a closed path and fires rings of triangles every 3 s;
// at exactly 200 it returns to the centre with every tail out and fires a ring every 5 s.
// The phase tests are equalities: a hit that jumps over 350 or 200 skips that phase. Its
// rings fly at their own speed whatever the light-speed modifier.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"

namespace Vorlaine::Shooter {

class UrsinTail;

class Boss_Ursin : public BaseBossBehaviour {
 public:
  static constexpr float FULL_SCALE = 0.75f;
  static constexpr float FIRST_PHASE_DELAY = 3;
  static constexpr int PHASE_2_LIFE = 350;
  static constexpr int PHASE_3_LIFE = 200;
  static constexpr float PHASE_1_TAIL_DELAY = 2;
  static constexpr float PHASE_3_TAIL_DELAY = 6;
  static constexpr float ROTATION_DELAY = 5;
  static constexpr float FIRST_ATTACK_DELAY = 5;
  static constexpr float SWEEP_RATE = 7;
  static constexpr float PHASE_2_RING_RATE = 3;
  static constexpr float PHASE_3_RING_RATE = 5;
  static constexpr float CENTRE_MOVE = 5;
  static constexpr float PATH_DURATION = 20;
  static constexpr int PATH_RESOLUTION = 10;
  static constexpr int RING_BULLETS = 10;
  static constexpr float RING_SPACING = 36;
  static constexpr float RING_RADIUS = 1.85f;
  static constexpr float RING_LAUNCH_DELAY = 3;

  std::vector<Engine::Ref<UrsinTail>> m_Tails;
  Engine::Ref<Engine::Transform> m_Rotator;
  float m_CurrentRotationSpeed = 0;
  float m_RotationSpeed = 30;
  std::vector<Engine::Ref<Engine::Transform>> m_Places;
  std::vector<glm::vec3> m_Path;

  void Start() override;
  void Update() override;
  void ChangePhase() override;

  void StartPhase();
  void Attack_1();
  void Attack_2();

 private:
  Engine::Routine CO_ChangeRotationSpeed(float speed, float delay);
  void ResetPhase();
  void FollowPath();
  void Die();
};

}  // namespace Vorlaine::Shooter
