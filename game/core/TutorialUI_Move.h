#pragma once
// The tutorial's first step: a bar that fills with the distance the ship flies, after a
// second's wait, faster the faster it flies.
#include <glm/vec3.hpp>

#include "game/core/TutorialUI.h"

namespace Engine::UI {
class Image;
}

namespace Vorlaine::Core {

class TutorialUI_Move : public TutorialUI {
 public:
  static constexpr int STEP = 0;
  static constexpr float FILL_RATE = 3.5f;

  Engine::Ref<Engine::UI::Image> m_FilledImage;
  glm::vec3 m_Position{0};
  float m_WaitingTime = 1;
  bool m_CanMove = false;

  void OnEnable() override;
  void Update() override;

 private:
  static glm::vec3 ShipPosition();
};

}  // namespace Vorlaine::Core
