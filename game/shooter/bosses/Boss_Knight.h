#pragma once
// The Knight: it alternates a spinning charge that ricochets off the walls of a rectangle
// and a series of three jumps between fixed landing places, each landing releasing a
// shockwave ring and, in its last phase, four straight bullets. Below 250 life it spins for
// less time before charging; at 100 it stops, grows a horn and changes its look, and from
// then on it bounces twice as often before braking and jumps again sooner. No attack reads
// the light-speed modifiers.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Vorlaine::Shooter {

class Boss_Knight : public BaseBossBehaviour {
 public:
  static constexpr float FULL_SCALE = 0.6f;
  static constexpr float ROAR_PITCH = 0.9f;
  static constexpr float FIRST_ATTACK_DELAY = 3;
  static constexpr glm::vec2 PHASE_1_SPIN{3, 5};
  static constexpr glm::vec2 LATER_SPIN{2, 4};
  static constexpr int BOUNCES_BEFORE_BRAKING = 3;
  static constexpr int PHASE_3_BOUNCES_BEFORE_BRAKING = 6;
  static constexpr float BRAKING = 10;
  static constexpr float IMPACT_SHAKE_DURATION = 0.2f;
  static constexpr float IMPACT_SHAKE_STRENGTH = 1;
  static constexpr float LEVELLING = 0.4f;
  static constexpr int EXTRA_PICKS = 10;
  static constexpr float TAKE_OFF = 0.2f;
  static constexpr float FLIGHT = 0.8f;
  static constexpr float AIRBORNE_ALPHA = 0.6f;
  static constexpr float AIRBORNE_SCALE = 1.5f;
  static constexpr float AIRBORNE_FADE = 0.2f;
  static constexpr float DESCENT_DELAY = 0.9f;
  static constexpr float LANDING_DELAY = 1.1f;
  static constexpr int JUMPS_PER_ATTACK = 3;
  static constexpr float PHASE_3_PAUSE_AFTER_JUMPS = 2;
  static constexpr float NEXT_SERIES_DELAY = 3;
  static constexpr float NEXT_JUMP_DELAY = 0.8f;
  static constexpr float PHASE_3_NEXT_JUMP_DELAY = 0.3f;
  static constexpr float LANDING_ANGLE = 45;
  static constexpr int LANDING_BULLETS = 4;
  static constexpr float LANDING_BULLET_DISTANCE = 1;
  static constexpr int PHASE_2_LIFE = 250;
  static constexpr int PHASE_3_LIFE = 100;
  static constexpr float HORN_DELAY = 2;
  static constexpr float HORN_MOVE = 2;
  static constexpr float HORN_GROWTH = 1;
  static constexpr float HORN_COLOR_DELAY = 2.7f;
  static constexpr float HORN_COLOR = 0.3f;
  static constexpr float RAGE_SHAKE_DURATION = 2.5f;
  static constexpr float RAGE_SHAKE_STRENGTH = 1;
  static constexpr int RAGE_SHAKE_VIBRATO = 100;
  static constexpr float RAGE_SHAKE_RANDOMNESS = 90;
  static constexpr float RAGE_DURATION = 3.5f;

  bool m_Rotate = false;
  bool m_Launch = false;
  bool m_Jump = false;
  bool m_CanShoot = false;
  float m_WaitingTimeBeforeLaunch = 1;
  float m_RotationSpeed = 50;
  float m_LaunchSpeed = 10;
  float m_CurrentSpeed = 10;
  float m_CounterRotation = 0;
  Engine::AnimationCurve m_AnimationCurveRotation;
  glm::vec2 m_ClampX{0};
  glm::vec2 m_ClampY{0};
  int m_Collision = 0;
  Engine::Ref<Engine::Transform> m_JumpTransform;
  Engine::Ref<Engine::Transform> m_JumpPreviousTransform;
  std::vector<Engine::Ref<Engine::Transform>> m_JumpPlaces;
  Engine::Ref<Engine::Collider2D> m_Collider;
  int m_JumpCount = 0;
  Engine::Sprite m_SecondPartSprite;
  Engine::Ref<Engine::Transform> m_Horn;
  Engine::Ref<Engine::SpriteRenderer> m_HornSpriteRenderer;
  Engine::Ref<Engine::Collider2D> m_HornCollider;
  glm::vec3 m_HornNewPosition{0};
  glm::vec3 m_HornNewScale{0};
  std::vector<Engine::Ref<Engine::GameObject>> m_SecondPhaseObjectToEnable;
  int m_Phase_1_Attack = 0;
  bool m_VisualChanged = false;
  float m_Angle = 0;

  void Start() override;
  void Update() override;
  void ChangePhase() override;
  void AnimationAppear() override;

  // Chooses the next attack.
  void StartPhase();
  // The charge: a spin of `minSpin` to `maxSpin` seconds, then the dash.
  void Attack_1(float minSpin, float maxSpin);
  // The jumps.
  void Attack_2();
  void Launch();
  void _Launch();
  void JumpEnd();
  void CanJumpAgain();

 private:
  void Spin();
  void Dash();
  void JumpStep();
  void Shockwave();
  // The third-phase change, once.
  void ChangeVisual();
  // Stops moving, spinning, jumping and shooting, with nothing pending.
  void StopAttacks();
  bool HornShown() const;
  void SetColliders(bool enabled);
};

}  // namespace Vorlaine::Shooter
