/*
 * Filters pointer events by device and button and passes the ones that count to the derived class
 * as PressAt, DragTo and EndPress.
 */
#include "game/controls/JoystickPointerHandler.h"

#include "engine/ui/PointerEventData.h"

namespace Parlwick::Controls {

using Engine::UI::PointerEventData;

bool JoystickPointerHandler::Drives(const PointerEventData& eventData) const {
  return !eventData.IsMouse() || (m_MouseHolds && eventData.pointerId == PointerEventData::MOUSE_LEFT);
}

void JoystickPointerHandler::SetTakeMouse(bool take) {
  m_TakeMouse = take;
  if (take || !m_MouseHolds) return;
  // Cleared first, so that the button's later release fails Drives and does not end the press a
  // second time.
  m_MouseHolds = false;
  EndPress();
}

void JoystickPointerHandler::OnPointerDown(PointerEventData& eventData) {
  // A refused mouse press leaves before m_MouseHolds changes, so a right click cannot disturb a
  // press already held.
  if (eventData.IsMouse() && (!m_TakeMouse || eventData.pointerId != PointerEventData::MOUSE_LEFT)) return;
  // The latest press holds the joystick; a finger landing takes it from the mouse.
  m_MouseHolds = eventData.IsMouse();
  PressAt(eventData.position);
}

void JoystickPointerHandler::OnDrag(PointerEventData& eventData) {
  if (Drives(eventData)) DragTo(eventData.position);
}

void JoystickPointerHandler::OnPointerUp(PointerEventData& eventData) {
  if (!Drives(eventData)) return;
  if (eventData.IsMouse()) m_MouseHolds = false;
  EndPress();
}

}  // namespace Parlwick::Controls
