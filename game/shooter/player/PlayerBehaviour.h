#pragma once
// The player's ship: its configuration for the run, lives, invincibility, overheat flag and
// overwhelm gauge, and the events the HUD, skills and effects listen to. Movement, shooting
// and dashing are sibling components it configures at the start of each run.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/core/State.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class DashBehaviour;
class PlayerController;
class ShootBehaviour;
struct SpaceShipData;

class PlayerBehaviour : public Engine::Component {
 public:
  static inline PlayerBehaviour* Instance = nullptr;

  // Starts before its sibling parts and the HUD, so its state reaction comes first too: at a
  // run start it hands them the record's values (dash charges, speed) before they reset to
  // them.
  static constexpr int EXECUTION_ORDER = -100;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  static constexpr float GRACE_WINDOW = 0.06f;
  static constexpr float DASH_INVINCIBILITY = 0.4f;
  static constexpr float LOSE_DELAY = 1.5f;
  static constexpr float REPULSION_KNOCK_OUT = 1;
  static constexpr size_t REPULSION_QUERY_CAPACITY = 64;

  PlayerBehaviour() { Instance = this; }
  ~PlayerBehaviour() override {
    if (Instance == this) Instance = nullptr;
  }

  const SpaceShipData* Data = nullptr;

  DashBehaviour* m_DashBehaviour = nullptr;
  ShootBehaviour* m_ShootBehaviour = nullptr;
  PlayerController* m_PlayerController = nullptr;
  int m_LifePoints = 3;
  float m_InvincibilityDelay = 0.4f;
  float m_RepulsionRadius = 3;
  Engine::Color m_OverHeatColor = Engine::Color::white;
  bool m_Invincible = false;
  Engine::Ref<Engine::Collider2D> m_Collider;
  Engine::ObjectTemplate m_Repulsion;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  float m_DashCooldown = 1;
  Engine::Ref<Engine::Transform> m_SkillsParent;
  Engine::Ref<Engine::Transform> m_OverheatParent;
  Engine::Ref<Engine::ParticleSystem> m_PS_Movement;
  Engine::ObjectTemplate m_PS_Feather;
  Engine::ObjectTemplate m_DeathParticle;
  float m_OverwhelmCounter = 0;
  bool m_OnOverHeat = false;
  bool m_ShouldTakeDamage = false;

  Engine::Event<> OnHeal;
  Engine::Event<> OnDash;
  Engine::Event<> OnTakeDamage;
  Engine::Event<> OnShoot;
  Engine::Event<> OnOverHeat;
  Engine::Event<> OnEndOverHeat;
  Engine::Event<> OnPlayerDead;
  Engine::Event<> OnRefillAllDashes;
  Engine::Event<> OnFirstOverheat;
  Engine::Event<> OnFirstOverheatEnd;

  float OverwhelmCounter() const { return m_OverwhelmCounter; }
  void SetOverwhelmCounter(float v) { m_OverwhelmCounter = v; }
  float DashCooldown() const { return m_DashCooldown; }
  int LifePoints() const { return m_LifePoints; }
  Engine::Transform* SkillsParent() const { return m_SkillsParent.Get(); }
  bool IsOnOverHeat() const { return m_OnOverHeat; }
  void SetIsOnOverHeat(bool v) { m_OnOverHeat = v; }

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override { OnContact(other); }
  void OnTriggerStay2D(Engine::Collider2D& other) override { OnContact(other); }

  void Initialize();
  void TakeDamage(int value);
  void Heal();
  void TriggerInvincibility();
  void ResetInvincibility();
  void Lose();
  void ChangeVisualOverHeat();
  void ResetVisualOverHeat();
  void RepulsionEffect();
  void DestroyEffect();

 private:
  void Behave(Core::State state);
  void OnContact(Engine::Collider2D& other);
  void SetVisible(bool visible);
  Engine::Routine Co_TakeDamage(glm::vec3 otherPosition);
  Engine::Routine CO_Blink(int blinkCount, float blinkDuration);
};

}  // namespace Vorlaine::Shooter
