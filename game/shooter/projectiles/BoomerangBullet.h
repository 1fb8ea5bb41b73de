#pragma once
// Flies out, stops, waits, then flies back along its launch line (not toward the ship) at
// the same speed, until it leaves the arena or its life ends.
#include "engine/tween/Tween.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class BoomerangBullet : public BulletBehaviour {
 public:
  static constexpr float TURN_DURATION = 0.1f;

  float m_DelayBeforeStop = 1;
  float m_WaitingTimeDelay = 1;
  float m_RotationSpeed = 500;
  float m_CurrentSpeed = 0;
  bool m_FirstDirection = false;
  bool m_Stop = false;
  Engine::Tween m_Tween;
  float m_Counter = 0;

  void OnEnable() override;
  void Update() override;
  void DestroyEffect() override;
};

}  // namespace Vorlaine::Shooter
