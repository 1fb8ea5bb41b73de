#pragma once
// The pause screen: it fades in over the frozen game, and its buttons resume the run or
// leave for the main menu, un-pausing the sound either way. Cancel (Escape, a pad's east
// button) resumes.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"
#include "game/shooter/ui/ScreenCancel.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Shooter {

class CanvasPause : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;

  void Start() override;
  void OnEnable() override;
  void Resume();
  void MainMenu();

 private:
  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;
  ScreenCancel m_Cancel;
};

}  // namespace Vorlaine::Shooter
