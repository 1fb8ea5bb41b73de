#pragma once
// The pointer notifications an on-screen joystick takes from the UI event system for its
// own rectangle. A drag starts with the first movement of the finger: no drag threshold,
// so the smallest push counts.
#include "engine/ui/EventInterfaces.h"

namespace Parlwick::Controls {

class JoystickPointerHandler : public Engine::UI::IInitializePotentialDragHandler,
                               public Engine::UI::IPointerDownHandler,
                               public Engine::UI::IDragHandler,
                               public Engine::UI::IPointerUpHandler {
 public:
  void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override { eventData.useDragThreshold = false; }
};

}  // namespace Parlwick::Controls
