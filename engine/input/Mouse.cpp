/*
 * Creates the mouse's named controls in the constructor and keeps pointers to them for the
 * accessors.
 */
#include "engine/input/Mouse.h"

namespace Engine {

Mouse::Mouse() : InputDevice("Mouse", "Mouse") {
  AddBaseLayout("Pointer");
  m_Position = &AddVector("position", ControlUsage::POINT);
  m_Delta = &AddVector("delta", ControlUsage::PRIMARY_2D_MOTION);
  m_Scroll = &AddVector("scroll");
  // Slots follow SDL's button numbers less one, because Button() indexes by them: number 3, the
  // right button, reads slot 2.
  m_Buttons[0] = &AddControl("leftButton", ControlKind::Button, ControlUsage::PRIMARY_ACTION);
  m_Buttons[0]->AddAlias("press");
  m_Buttons[1] = &AddControl("middleButton", ControlKind::Button);
  m_Buttons[2] = &AddControl("rightButton", ControlKind::Button, ControlUsage::SECONDARY_ACTION);
  m_Buttons[3] = &AddControl("backButton", ControlKind::Button);
  m_Buttons[4] = &AddControl("forwardButton", ControlKind::Button);
}

}  // namespace Engine
