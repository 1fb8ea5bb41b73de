#pragma once
// What every boss shares: life and phase, hits from player bullets with a colour flash, the
// appearance show (title banner, roar, shake, camera punch), the kill report to the wave
// sequencer and, for the boss of the fifteenth wave, the end of the run: a white screen and
// GameManager.Win 6 s after its death. Each boss maps its life to phases in ChangePhase and
// runs its own attacks.
//
// A boss is wave content: its component sits two levels below the root of the group a wave
// part spawned, and it removes that whole group when the run ends (RESULT) or is left
// (MENU), together with its pending calls, so a boss that had just died never wins a run
// from the menu. Its title banner and white screen are canvases, which draw from the scene
// root: it detaches them when it appears and removes them when it goes.
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/State.h"
#include "game/shooter/bosses/BossPhase.h"
#include "game/shooter/projectiles/Damageable.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
namespace UI {
class CanvasGroup;
class Image;
}  // namespace UI
}  // namespace Engine

namespace Vorlaine::Shooter {

namespace BossParts {
// The flash's test: below SAME_COLOR apart, summed over the four channels.
bool SameColor(const Engine::Color& a, const Engine::Color& b);
}  // namespace BossParts

class BaseBossBehaviour : public Engine::Component, public IBossDamageable {
 public:
  // Below this sum of squared channel differences two colours are the same.
  static constexpr float SAME_COLOR = 9.9999994e-11f;
  static constexpr float FEEDBACK_DURATION = 0.1f;
  static constexpr float TITLE_FADE = 0.3f;
  static constexpr float APPEAR_START_SCALE = 0.1f;
  static constexpr float APPEAR_DURATION = 1;
  static constexpr float ANIMATION_APPEAR_DELAY = 0.8f;
  static constexpr float TITLE_DURATION = 3;
  static constexpr float APPEAR_SHAKE_DURATION = 1;
  static constexpr float APPEAR_SHAKE_STRENGTH = 1.2f;
  static constexpr float KILL_SHAKE_DURATION = 0.05f;
  static constexpr float KILL_SHAKE_STRENGTH = 0.7f;
  static constexpr int FINAL_WAVE = 15;
  static constexpr float WHITE_SCREEN_DELAY = 2;
  static constexpr float WHITE_SCREEN_DURATION = 4;
  static constexpr float WIN_DELAY = 6;
  static constexpr float KILL_REPORT_DELAY = 3.5f;
  static constexpr float REMOVAL_DELAY = 3.6f;
  static constexpr float DEATH_SHAKE_DURATION = 50;
  static constexpr float DEATH_SHAKE_STRENGTH = 0.2f;
  static constexpr int DEATH_SHAKE_VIBRATO = 50;
  static constexpr float DEATH_SHAKE_RANDOMNESS = 90;

  int m_LifePoints = 50;
  BossPhase m_Phase = BossPhase::PHASE_1;
  Engine::Ref<Engine::SpriteRenderer> m_Sprite;
  Engine::Ref<Engine::Transform> m_Visual;
  Engine::Color m_FeedbackColor{0, 1, 1, 1};
  Engine::Color m_DefaultColor = Engine::Color::white;
  Engine::ObjectTemplate m_Explosion;
  Engine::Ref<Engine::UI::Image> m_WhiteScreen;
  Engine::Ref<Engine::ParticleSystem> m_PS_Roar;
  Engine::Ref<Engine::UI::CanvasGroup> m_TitleGroup;

  BossPhase Phase() const { return m_Phase; }
  void SetPhase(BossPhase phase) { m_Phase = phase; }

  // The base start: every boss's start calls it first.
  void Start() override;
  virtual void ChangePhase() = 0;
  virtual void AnimationAppear();
  void TakeDamage(int damage) override;
  virtual void ResetColor();
  virtual void DestroyEffect();
  void OnDestroy() override;

  void Behave(Core::State state);
  void HideCanvases(Core::State state);
  void DisableTitle();
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void EnemyKilled();
  void Win();

 protected:
  // The palette's enemy colour (white before a palette exists).
  static Engine::Color EnemyColor();
  // The appearance protocol: grows in from a tenth of `fullScale`, shows the appearance 0.8 s
  // later and hides the title until then. The boss colours itself and schedules its first
  // attack.
  void Appear(float fullScale);
  // The appearance show; `roarPitch` unset plays the roar at its own pitch.
  void ShowAppearance(std::optional<float> roarPitch);
  // The bosses' DEATH step: explosion, trembling, colliders off, everything pending stopped.
  void DeathBurst(const glm::quat& explosionRotation);

  using Sprites = std::span<const Engine::Ref<Engine::SpriteRenderer>>;
  // A hit's look: the bullet stops the visual's tween; `sprites` take the feedback colour (or
  // the default again, on a hit while they flash) until "ResetColor".
  void FlashHit(Sprites sprites);
  // The hit effect on the boss, from its pool.
  void ShowHitEffect() const;
  static void Paint(Sprites sprites, const Engine::Color& color);

 private:
  // The root of the group the boss was spawned with.
  Engine::GameObject& SpawnedGroup() const;
  // The canvas the white screen is drawn on.
  Engine::GameObject* WhiteScreenCanvas() const;
};

namespace BossParts {
// Below BaseBossBehaviour::SAME_COLOR apart: a boss's flash test.
bool SameColor(const Engine::Color& a, const Engine::Color& b);
}  // namespace BossParts

}  // namespace Vorlaine::Shooter
