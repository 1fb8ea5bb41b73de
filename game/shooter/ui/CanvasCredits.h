#pragma once
// The credits roll: it fades in, scrolls up (faster while anything is held), and once the
// end is reached fades out and returns to the menu. The back button and Cancel leave at once.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"
#include "game/shooter/ui/ScreenCancel.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Shooter {

class CanvasCredits : public Engine::Component {
 public:
  static constexpr float START_Y = -300;
  static constexpr float BACK_FADE = 0.3f;

  Engine::Ref<Engine::Transform> m_CreditParent;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  float m_MinY = 700;
  float m_DefaultSpeed = 10;
  float m_MaxSpeed = 10;
  float m_CurrentSpeed = 10;
  bool m_EndReached = false;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // Leaves for the menu now (the back button, Cancel).
  void Back();

 private:
  Engine::Routine CO_ReturnToMenu();
  // Fades out, waits `waitAfter` more, then opens the menu.
  Engine::Routine CO_Leave(float fade, float waitAfter);
  void Fade(float alpha, float duration);

  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;
  ScreenCancel m_Cancel;
};

}  // namespace Vorlaine::Shooter
