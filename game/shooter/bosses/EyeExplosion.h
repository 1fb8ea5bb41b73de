#pragma once
// A blast where the Eye's beam meets an obstacle: it flashes white, swells, takes the enemy
// colour and shrinks away, hurting the ship for its first 0.4 s, then goes back to its pool.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter {

class EyeExplosion : public Engine::Component {
 public:
  static constexpr float START_SCALE = 4;
  static constexpr float SWELL_SCALE = 4.5f;
  static constexpr float SWELL_AT = 0.1f;
  static constexpr float COLOUR_AT = 0.2f;
  static constexpr float FADE_AT = 0.5f;
  static constexpr float FADE = 0.3f;
  static constexpr float HARMLESS_AT = 0.4f;
  static constexpr float SHRINK_AT = 0.2f;
  static constexpr float SHRINK = 0.6f;

  Engine::Ref<Engine::SpriteRenderer> m_Renderer;

  void OnEnable() override;
  // Back in its pool (or never taken): nothing of its show may run on.
  void OnDisable() override;
  void DisableCollider();
};

}  // namespace Vorlaine::Shooter
