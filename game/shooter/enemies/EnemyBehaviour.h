#pragma once
// A wave enemy: the follower itself and the base of the shooter, the protector, the tutorial
// target and the worm's body parts. It owns life, the chase, the facing, the hit feedback,
// the knock-back of area skills and the death (effects, the wave's kill event, back to its
// pool). Everything else hurts it through TakeDamage and pushes it through KnockOut.
//
// The pool toggles the object: OnEnable is the spawn (full life, palette colours, default
// speeds), OnDisable the return. Outside INGAME a pooled enemy neither moves nor turns nor
// takes bullet hits, and MENU or RESULT sends it back to its pool without a kill.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/State.h"
#include "game/module/pooling/PoolType.h"
#include "game/shooter/projectiles/Damageable.h"
#include "game/shooter/skills/Library.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class EnemyBehaviour : public Engine::Component, public IDamageable {
 public:
  using PoolType = Module::Pooling::PoolType;

  // Enemies keep this far inside the arena bounds of Library.
  static constexpr float CLAMP_MARGIN = Skills::Library::BODY_MARGIN;
  static constexpr float RAD_TO_DEG = 57.29578f;
  static constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
  static constexpr float HIT_PUSH = 0.2f;
  static constexpr float KNOCK_OUT_PUSH = 1.4f;
  static constexpr float PUSH_DURATION = 0.2f;
  static constexpr float SQUASH_DURATION = 0.1f;
  static constexpr float FEEDBACK_DURATION = 0.1f;
  static constexpr float DEATH_SHAKE_DURATION = 0.05f;
  static constexpr float DEATH_SHAKE_STRENGTH = 0.7f;

  PoolType m_Type = PoolType::ENEMY_DEFAULT;
  bool m_Alive = false;
  int m_MaxLifePoints = 1;
  int m_LifePoints = 1;
  float m_Speed = 2;
  float m_RotationSpeed = 40;
  float m_DefaultSpeed = 2;
  float m_DefaultRotationSpeed = 2;
  Engine::Ref<Engine::SpriteRenderer> m_Sprite;
  Engine::Ref<Engine::Transform> m_Visual;
  Engine::Color m_FeedbackColor{0, 1, 1, 1};
  Engine::Color m_DefaultColor = Engine::Color::white;
  Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
  bool m_Init = false;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void TakeDamage(Engine::Transform& other, int damage) override;
  virtual void DestroyEffect();
  virtual void KnockOut(float duration);
  virtual void ResetSpeed();

  void Behave(Core::State state);
  void ResetColor();
  glm::vec3 ClampPosition(glm::vec3 position) const;

  // `v` divided by its length, or zero when it is too short to give a direction.
  static glm::vec3 Normalized(const glm::vec3& v);
  // The rotation about z that points the local +x axis along `direction`.
  static glm::quat Facing(const glm::vec3& direction, float offsetDegrees = 0);
  // The light-speed modifiers of Library (1 without one).
  static float EnemySpeed();
  static float EnemyRotation();
  // The random pitch of the hit and death sounds.
  static float RandomPitch();

 protected:
  static bool StateIs(Core::State state);
  // From this enemy to the ship, normalised; zero without a ship.
  glm::vec3 DirectionToShip() const;
  void TurnTowards(const glm::vec3& direction, float factor);
  // Palette colours for the body (and its particles, when `particles`).
  void TakePaletteColors(bool particles);
  // Where a hit from `other` pushes the enemy, before any clamping.
  glm::vec3 HitPushTarget(const Engine::Transform& other) const;
  // A hit: the push tween to `pushedTo`, the hit sound, the loss of life, the squash of the
  // visual from `rest` to `squash` and back, the feedback colour, and death at 0 or below.
  void ApplyHit(const glm::vec3& pushedTo, int damage, const glm::vec3& rest, const glm::vec3& squash);
  // The death burst: shake, destruction effect, explosion sound.
  void DeathFeedback();
  // Takes the hit and, when the enemy survives it, shows the hit effect.
  void HitBy(Engine::Collider2D& other, int damage);
  void ListenToStates();

 private:
  bool m_ListeningToStates = false;
};

}  // namespace Vorlaine::Shooter
