/*
 * Schedules every fade once in Start as a delayed tween.
 */
#include "game/shooter/bosses/ExplosionBoss.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vorlaine::Shooter {

void ExplosionBoss::Start() {
  for (size_t i = 0; i < m_LightEffect.size(); ++i) {
    const float delay = static_cast<float>(i) * STAGGER;
    for (const auto& ref : m_LightEffect[i].Renderers)
      if (Engine::SpriteRenderer* light = ref.Get()) {
        Engine::DOFade(*light, LIT_ALPHA, FADE_IN).SetDelay(delay);
        // For i = 2 the delay is 1 s: fully lit at 2 s, fading from 11 s to 13 s.
        Engine::DOFade(*light, 0, FADE_OUT).SetDelay(delay + LIT_TIME);
      }
  }
}

}  // namespace Vorlaine::Shooter
