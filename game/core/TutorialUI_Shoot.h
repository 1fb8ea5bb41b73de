#pragma once
// The tutorial's last step: tutorial targets appear at their places, a tick per target
// shot, done at the fourth. There is exactly one place per kill needed (the layout file is
// refused with fewer), so the step always ends.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "game/core/TutorialUI.h"

namespace Vorlaine::Core {

class TutorialUI_Shoot : public TutorialUI {
 public:
  static constexpr int STEP = 2;
  static constexpr int KILLS_NEEDED = 4;

  std::vector<Engine::Ref<Engine::GameObject>> m_FilledImage;
  Engine::ObjectTemplate m_ApparitionPrefab;
  std::vector<Engine::Ref<Engine::Transform>> m_PlaceToSpawnEnemies;
  int m_Counter = 0;

  void OnEnable() override;

 private:
  void Killed();

  Engine::ScopedConnection m_OnKill;
};

}  // namespace Vorlaine::Core
