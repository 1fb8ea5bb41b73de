#pragma once
// F2 switches what the mouse does in play, aiming at the pointer or dragging the joysticks,
// until the settings screen has a row for it. The switch goes through the stored option, so
// the choice holds in the next game too.
#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class MouseControlKey : public Engine::Component {
 public:
  void Update() override;

 private:
  bool m_WasDown = false;
};

}  // namespace Vorlaine::Shooter
