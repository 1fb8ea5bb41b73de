#pragma once
// The base of every hostile projectile. A bullet is armed in two steps: it rides a spawn
// point while it waits, then, after its delay, flies in a straight line at where the ship
// was at that moment, and returns to its pool m_DestructionDelay seconds later. It does no
// damage itself: the ship takes damage from colliders tagged "EnemyBullet" and returns the
// bullet when DestroyOnTouch says so. A shooter's bullets, waiting or flying, vanish with
// their shooter; the game state is not consulted.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class EnemyBehaviour;

class EnemyBullet : public Engine::Component {
 public:
  static constexpr float LAUNCH_PUNCH = 1.2f;
  static constexpr float LAUNCH_FLASH = 0.2f;

  float m_Speed = 10;
  bool m_DestroyOnTouch = true;
  float m_DestructionDelay = 2;
  glm::vec3 m_Direction{0};
  bool m_Launch = false;
  Engine::Ref<EnemyBehaviour> m_Enemy;
  Engine::Ref<Engine::Transform> m_Target;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;

  bool DestroyOnTouch() const { return m_DestroyOnTouch; }

  void Start() override;
  // Arms the bullet on `transformTarget`; it leaves `delay` seconds later.
  virtual void Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget);
  virtual void Launch();
  virtual void ReturnToPool();
  void Update() override;
};

}  // namespace Vorlaine::Shooter
