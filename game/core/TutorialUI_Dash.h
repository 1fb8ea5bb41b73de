#pragma once
// The tutorial's second step: a tick per dash, done at the third.
#include <vector>

#include "engine/core/Event.h"
#include "game/core/TutorialUI.h"

namespace Vorlaine::Core {

class TutorialUI_Dash : public TutorialUI {
 public:
  static constexpr int STEP = 1;
  static constexpr int DASHES_NEEDED = 3;

  std::vector<Engine::Ref<Engine::GameObject>> m_FilledImage;
  int m_Counter = 0;

  void OnEnable() override;

 private:
  void Dashed();

  Engine::ScopedConnection m_OnDash;
};

}  // namespace Vorlaine::Core
