#pragma once
// A mine: it is thrown, slows to a stop and blinks between the palette colour and white.
// An enemy coming within m_ExplosionRadius sets it off (a short blast animation, then the
// end); ending in any way blasts every enemy and boss in that radius, and during the
// overwhelm state the blast also releases a ring of standard bullets.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class MineBullet : public BulletBehaviour {
 public:
  static constexpr float SPRITE_SCALE = 0.1f;
  static constexpr float BLINK_SCALE = 0.12f;
  static constexpr float BLINK_STEP = 0.1f;
  static constexpr float DISC_ALPHA = 0.3f;
  static constexpr float DETONATION_DURATION = 0.2f;
  // Mines thrown for less than this live too short to arm: they only blast when they end.
  static constexpr float ARMING_LIFETIME = 1;

  float m_DecrementSpeedPerSecond = 10;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteDisc;
  float m_ChangeColorInterval = 0.2f;
  float m_ExplosionRadius = 3;
  int m_OverheatBulletCount = 10;
  Engine::AnimationCurve m_MovementCurve = Engine::AnimationCurve::Constant(0, 1, 1);
  float m_VisualizationSizeToReach = 0.5f;
  Engine::Ref<Engine::Transform> m_Visualization;
  std::vector<Engine::Color> m_Colors;
  float m_CurrentSpeed = 0;
  float m_Counter = 0;
  int m_CurrentColorIndex = 0;
  bool m_HasExplode = false;

  void OnEnable() override;
  void Update() override;
  void DestroyEffect() override;

 private:
  void Blink();
  bool EnemyInRange() const;
  void Detonate();
  void ColorDisc(const Engine::Color& color);
  void BlastTargets();
  void ReleaseRing();
};

}  // namespace Vorlaine::Shooter
