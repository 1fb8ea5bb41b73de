#pragma once
// The pointer notifications an on-screen joystick takes from the UI event system for its
// own rectangle. A drag starts with the first movement of the finger: no drag threshold,
// so the smallest push counts.
//
// Fingers always drive the joystick. The mouse's left button drives it as a finger does
// only while the joystick takes the mouse; the other buttons never do, since in play they
// mean something else (the right one dashes).
#include <glm/vec2.hpp>

#include "engine/ui/EventInterfaces.h"

namespace Parlwick::Controls {

class JoystickPointerHandler : public Engine::UI::IInitializePotentialDragHandler,
                               public Engine::UI::IPointerDownHandler,
                               public Engine::UI::IDragHandler,
                               public Engine::UI::IPointerUpHandler {
 public:
  bool TakesMouse() const { return m_TakeMouse; }
  // Turning it off ends a press the mouse is holding, as its release would.
  void SetTakeMouse(bool take);

  void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnPointerDown(Engine::UI::PointerEventData& eventData) final;
  void OnDrag(Engine::UI::PointerEventData& eventData) final;
  void OnPointerUp(Engine::UI::PointerEventData& eventData) final;

 protected:
  // Positions in screen pixels.
  virtual void PressAt(glm::vec2 position) = 0;
  virtual void DragTo(glm::vec2 position) = 0;
  virtual void EndPress() = 0;

 private:
  // True for fingers, and for the mouse's left button when it made the press being held.
  bool Drives(const Engine::UI::PointerEventData& eventData) const;

  bool m_TakeMouse = true;
  bool m_MouseHolds = false;
};

}  // namespace Parlwick::Controls
