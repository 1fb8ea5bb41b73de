#pragma once
// The Eye: a giant eye ringed by spinning triangles. It alternates a laser, which first
// follows the ship as a thin line for 2 s, freezes for 0.6 s and then sweeps two full turns
// leaving blasts where it meets an obstacle (layer 12), and a vanishing act: it spins up,
// disappears, an asteroid field pattern fills the arena for 8 s and it comes back at one of
// its places. At 150 life it transforms once and from then on uses its second-phase
// patterns. The laser's sweep and its duration follow the light-speed modifier
// (EnemySpeed); the blasts keep their spacing in real time.
//
// The beam stops at the first obstacle it meets: it is drawn, and hurts, only up to there.
//
// Its tells: the aiming line turns white when it locks, for the 0.6 s before the beam fires
// along it and then turns counter-clockwise. The pilot is shown the locked line and the
// stretch the beam sweeps next (from the lock to the sweep's end) as warnings
// (m_AimWarning, m_SweepWarning), on only while they tell.
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Vorlaine::Shooter {

class EyeBehaviour;
class Rotator;

class BossEye : public BaseBossBehaviour {
 public:
  static constexpr float FIRST_ATTACK_DELAY = 4;
  static constexpr float AIM_WIDTH = 0.1f;
  static constexpr float FIRE_WIDTH = 0.4f;
  static constexpr float WIDTH_CHANGE = 0.3f;
  static constexpr float PUPIL_FADE = 0.3f;
  static constexpr float LAUNCH_DELAY = 0.6f;
  static constexpr float FIRE_SHAKE_DURATION = 4;
  static constexpr float FIRE_SHAKE_STRENGTH = 0.3f;
  static constexpr float RAY_LENGTH = 30;
  static constexpr uint32_t OBSTACLE_MASK = 4096;
  static constexpr int SOUND_EVERY = 5;
  static constexpr float LASER_FADE_OUT = 0.25f;
  static constexpr float REST_AFTER_LASER = 2;
  static constexpr float SPIN_UP_SPEED = 1000;
  static constexpr float SPIN_UP_PUNCH = 0.2f;
  static constexpr float VANISH_DELAY = 2;
  static constexpr float PATTERN_DELAY = 1;
  static constexpr float PATTERN_LIFETIME = 8;
  static constexpr float APPEAR_FX_DELAY = 7.5f;
  static constexpr float APPEAR_DELAY = 10;
  static constexpr int PHASE_2_LIFE = 150;
  static constexpr float RAGE_SHAKE_DURATION = 2.5f;
  static constexpr float RAGE_SHAKE_STRENGTH = 1;
  static constexpr int RAGE_SHAKE_VIBRATO = 100;
  static constexpr float RAGE_SHAKE_RANDOMNESS = 90;
  static constexpr float RAGE_COLOR_DELAY = 1;
  static constexpr float RAGE_COLOR = 0.3f;
  static constexpr float RAGE_COLLIDER_DELAY = 1.3f;
  static constexpr float RAGE_DURATION = 3.5f;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_Sprites;
  std::vector<Engine::Ref<Rotator>> m_Triangles;
  Engine::Ref<EyeBehaviour> m_Eye;
  int m_Attack = 0;
  Engine::Ref<Engine::GameObject> m_Phase_2;
  Engine::Ref<Engine::Transform> m_Laser;
  Engine::Ref<Engine::Collider2D> m_LaserCollider;
  Engine::Ref<Engine::Transform> m_LaserBase;
  bool m_FollowLaser = false;
  bool m_ShootLaser = false;
  float m_FollowLaserDuration = 2;
  float m_Attack_1_Duration = 4;
  float m_Laser_RotationSpeed = 180;
  Engine::Ref<Engine::ParticleSystem> m_PS_Laser;
  float m_FollowLaserCounter = 0;
  float m_Attack_1_Counter = 0;
  float m_ExplosionCounter = 0;
  float m_ExplosionDelay = 0.06f;
  int m_ExplosionCounterSound = 0;
  std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;
  std::vector<Engine::ObjectTemplate> m_AttackAsteroid;
  std::vector<Engine::ObjectTemplate> m_AttackAsteroid_Phase_2;
  std::vector<Engine::Ref<Engine::Transform>> m_PlaceToSpawn;
  Engine::Ref<Engine::ParticleSystem> m_DisappearFX;
  Engine::Ref<Engine::ParticleSystem> m_AppearFX;
  bool m_Death = false;
  // Where the locked aim will fire, and the stretch the firing beam sweeps next.
  Engine::Ref<Engine::Collider2D> m_AimWarning;
  Engine::Ref<Engine::Collider2D> m_SweepWarning;

  void Start() override;
  void Update() override;
  void ChangePhase() override;
  void TakeDamage(int damage) override;
  void ResetColor() override;

  void Attack_1();
  void Attack_1_Launch();
  void StopLaser();
  void Attack_2();
  void Disappear();
  void InstantiateAsteroid();
  void AppearFX();
  void Appear();
  void EnableCollider();

 private:
  bool SecondPhase() const;
  void Aim();
  void Fire();
  // Where the beam meets an obstacle: a blast every m_ExplosionDelay seconds.
  void Explode(const glm::vec2& at);
  void Lock();
  void ShowWarnings(bool aim, bool sweep);
  // Cuts the beam, silences it and lets the pupil follow again.
  void SwitchLaserOff();
  void SetBodyColliders(bool enabled);
  void ShowBody(bool shown);
  void ChangeVisual();
  void Death();
  Engine::SpriteRenderer* BeamSprite() const;
};

}  // namespace Vorlaine::Shooter
