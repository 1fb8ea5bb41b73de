#pragma once
// A button of the progression screens: grown while it is the selected one, and
// OnSelectButton when it becomes so (keyboard, pad, a press, or a mouse over it). The Button
// on the same object does the clicking; a ProgressionLabel below it, the caption.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace Vorlaine::Shooter {

class ScreenButton : public Engine::Component,
                     public Engine::UI::ISelectHandler,
                     public Engine::UI::IDeselectHandler,
                     public Engine::UI::IPointerEnterHandler {
 public:
  static constexpr float SELECTED_SCALE = 1.15f;
  static constexpr float SELECT_DURATION = 0.3f;
  static constexpr float UNSELECT_DURATION = 0.1f;

  Engine::Event<ScreenButton&> OnSelectButton;

  void OnSelect(Engine::UI::BaseEventData& eventData) override;
  void OnDeselect(Engine::UI::BaseEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  // Back to the plain look.
  void OnDeselect();
};

}  // namespace Vorlaine::Shooter
