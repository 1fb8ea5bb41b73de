#pragma once
// The pause screen: it fades in over the frozen game, and its buttons resume the run or
// leave for the main menu, un-pausing the sound either way.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Shooter {

class CanvasPause : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;

  void OnEnable() override;
  void Resume();
  void MainMenu();
};

}  // namespace Vorlaine::Shooter
