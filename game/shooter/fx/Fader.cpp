/*
 * Hides the canvas group at once, then hands a delayed alpha tween to the engine; with no group
 * set it logs a warning and fades nothing.
 */
#include "game/shooter/fx/Fader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Vorlaine::Shooter {

void Fader::Start() {
  Engine::UI::CanvasGroup* group = m_Group.Get();
  if (!group) {
    Engine::Log::Warning("Fader", "no canvas group set on \"{}\"; nothing fades", GetGameObject().Name());
    return;
  }
  // Set before the tween is queued, so the panel stays invisible through the delay too.
  group->SetAlpha(0);
  Engine::DOFade(*group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                 m_FadeDuration)
      .SetDelay(m_DelayBeforeFade);
}

}  // namespace Vorlaine::Shooter
