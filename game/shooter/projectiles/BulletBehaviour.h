#pragma once
// A projectile of the player's side. The base bullet flies straight at constant speed, spins
// its sprite, and ends (impact effect, back to its pool) when it leaves the arena, when its
// life time runs out, when a target consumes it, or when the game returns to the menu.
// Targets recognise it by the collider tag "Bullet", read Damage and call DestroyEffect.
//
// The pool toggles the object: OnEnable is the launch (damage and colour are chosen then
// and stay for the flight), OnDisable the return. m_Alive makes every way of ending safe to
// call more than once: only the first call spawns the effect and returns the bullet.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/State.h"
#include "game/module/pooling/PoolType.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class BulletBehaviour : public Engine::Component {
 public:
  using PoolType = Module::Pooling::PoolType;

  static constexpr float LAUNCH_SCALE = 1.4f;
  static constexpr float FLIGHT_SCALE = 0.8f;
  static constexpr float SETTLE_DELAY = 0.1f;
  static constexpr float SPIN_SPEED = 360;
  // How far past the ship's own range a bullet may fly before it ends.
  static constexpr float ARENA_MARGIN = 2;

  float m_Speed = 20;
  float m_DestroyDelay = 2;
  bool m_DestroyOnCollision = true;
  int m_Damage = 1;
  glm::vec3 m_Direction{0};
  Engine::Ref<Engine::SpriteRenderer> m_Visual;
  Engine::Ref<Engine::Transform> m_VisualParent;
  Engine::Color m_StartColor = Engine::Color::white;
  glm::vec2 m_MinMaxY{-12, 12};
  glm::vec2 m_MinMaxX{-6.5f, 6.5f};
  bool m_Alive = false;

  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }
  bool DestroyOnCollision() const { return m_DestroyOnCollision; }
  int Damage() const { return m_Damage; }
  const glm::vec3& Direction() const { return m_Direction; }
  void SetDirection(const glm::vec3& direction) { m_Direction = direction; }
  bool Alive() const { return m_Alive; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void Behave(Core::State state);
  virtual void ClampPosition();
  virtual void DestroyEffect();

 protected:
  // A super shot (timed, or the overwhelm skill's) is running: launches hit harder.
  static bool SuperShotActive();
  // The palette manager exists; before it does (scene start-up) launches do nothing.
  static bool PaletteReady();
  // The launch look: pop the visual parent, then settle its scale and give the sprite
  // its flight colour (the palette's first or third) 0.1 s later.
  void LaunchVisual(bool superShot);
  // Schedules the end of the bullet's life; the bouncing ball ends another way.
  virtual void ScheduleEndOfLife();
  bool OutsideX() const;
  bool OutsideY() const;
  void Spin(float degreesPerSecond);
  void Fly(float speed);
  // Spawns `effect` where the bullet is and returns the bullet to `pool`. The caller has
  // already cleared m_Alive.
  void End(PoolType effect, PoolType pool);

 private:
  void ListenToStates();
  bool m_ListeningToStates = false;
};

}  // namespace Vorlaine::Shooter
