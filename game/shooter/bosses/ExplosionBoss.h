#pragma once
// The lights of a boss's death explosion: each light effect fades in half a second after the
// one before it and fades out ten seconds later.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter {

struct LightEffect {
  std::vector<Engine::Ref<Engine::SpriteRenderer>> Renderers;
};

class ExplosionBoss : public Engine::Component {
 public:
  static constexpr float STAGGER = 0.5f;
  static constexpr float LIT_ALPHA = 0.8f;
  static constexpr float FADE_IN = 1;
  static constexpr float LIT_TIME = 10;
  static constexpr float FADE_OUT = 2;

  std::vector<LightEffect> m_LightEffect;

  void Start() override;
};

}  // namespace Vorlaine::Shooter
