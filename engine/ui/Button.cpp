#include "engine/ui/Button.h"

namespace Engine::UI {

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  OnClick.Raise();
  return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.pointerId == PointerEventData::MOUSE_RIGHT || eventData.pointerId == PointerEventData::MOUSE_MIDDLE)
    return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  // A submitted button shows itself pressed for a moment, as a click would.
  if (Press() && IsActiveAndEnabled() && IsInteractable()) FlashPressed(Colors().fadeDuration);
}

}  // namespace Engine::UI
