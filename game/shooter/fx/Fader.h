#pragma once
// Fades a panel in once: transparent at start, opaque m_FadeDuration seconds after
// m_DelayBeforeFade.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorlaine::Shooter {

class Fader : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
  float m_FadeDuration = 1;
  float m_DelayBeforeFade = 1;

  void Start() override;
};

}  // namespace Vorlaine::Shooter
