#pragma once
// A heavy shell: its speed follows m_SpeedCurve over the first second of flight, it does not
// spin, and when it ends, however it ends, it explodes and hurts every wave enemy within
// m_ExplosionRadius.
#include "engine/math/AnimationCurve.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class DestroyerBullet : public BulletBehaviour {
 public:
  float m_ExplosionRadius = 1;
  Engine::AnimationCurve m_SpeedCurve = Engine::AnimationCurve::Constant(0, 1, 1);
  int m_DefaultDamage = 4;
  float m_Counter = 0;

  void OnEnable() override;
  void Update() override;
  void DestroyEffect() override;
};

}  // namespace Vorlaine::Shooter
