#pragma once
// A built-in pilot for runs with nobody at the controls (headless quick starts): it weaves
// across the arena, sweeps its aim round and fires, and dashes now and then, through the
// same on-screen joysticks and dash button a player uses.
#include "engine/core/Component.h"

namespace Vorlaine::Content {

class AutoPilot : public Engine::Component {
 public:
  static constexpr float DASH_INTERVAL = 2.5f;

  void Update() override;

 private:
  float m_Clock = 0;
  float m_NextDash = DASH_INTERVAL;
};

}  // namespace Vorlaine::Content
