#pragma once
// The base of the tutorial's step panels: the panel and its explanation fade in when it
// is shown, the hints follow the control scheme in use (gamepad or keyboard and mouse), and
// every step ends and ticks the same way.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Core {

class TutorialUI : public Engine::Component {
 public:
  Engine::Ref<Engine::GameObject> m_KBM;
  Engine::Ref<Engine::GameObject> m_Controller;
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
  Engine::Ref<Engine::UI::CanvasGroup> m_GroupInformation;

  void OnEnable() override;
  void Start() override;

  void UpdateActionChange(const std::string& controlShemeName);
  // Forwards to the tutorial manager; run as the delayed call "NextStep".
  void NextStep();

 protected:
  // The step is done: the manager moves on half a second later.
  void Complete();
  // Shows tick `counter` of `ticks` and counts it.
  static void Tick(const std::vector<Engine::Ref<Engine::GameObject>>& ticks, int& counter);
};

}  // namespace Vorlaine::Core
