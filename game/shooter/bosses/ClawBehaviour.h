#pragma once
// A giant claw of the Monster: it fades in where it was placed (the tell), takes the enemy
// colour, then strikes 1.5 s later, sweeping backwards along its own up axis at m_Speed
// (the light-speed modifier does not slow it), and is gone 3 s after the strike.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter {

class ClawBehaviour : public Engine::Component {
 public:
  static constexpr float FADE_IN = 0.4f;
  static constexpr float STRIKE_DELAY = 1.5f;
  static constexpr float LIFETIME_AFTER_STRIKE = 3;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_Sprites;
  float m_Speed = 20;
  bool m_Init = false;

  void Start() override;
  void Update() override;
  void Initialize();
};

}  // namespace Vorlaine::Shooter
