#pragma once
// The knight's shockwave ring (pool BULLET_WAVE), released at every landing: it grows from
// nothing to six times its size in a second where it was placed, hurts until 0.2 s before
// it returns to its pool, and fades out over its last 0.2 s. It never moves.
#include "engine/core/Ref.h"
#include "game/shooter/bosses/BossBullet.h"

namespace Engine {
class Collider2D;
}

namespace Vorlaine::Shooter {

class WaveBullet : public BossBullet {
 public:
  static constexpr float FULL_SCALE = 6;
  static constexpr float GROWTH = 1;
  static constexpr float FADE_DELAY = 0.8f;
  static constexpr float FADE = 0.2f;
  static constexpr float HARMLESS_END = 0.2f;

  Engine::Ref<Engine::Transform> m_Boss;
  Engine::Ref<Engine::Collider2D> m_Collider2D;

  void OnEnable() override;
  void OnDisable() override;
  void Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) override;
  void Launch() override;
  void ReturnToPool() override;
  void Update() override;

  void DisableCollider();
};

}  // namespace Vorlaine::Shooter
