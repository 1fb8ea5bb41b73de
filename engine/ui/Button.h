#pragma once
// A selectable that raises OnClick when clicked (released over it after a press on it) or
// submitted while selected.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<> OnClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  // Raises OnClick if the button can be used now.
  bool Press();
};

}  // namespace Engine::UI
