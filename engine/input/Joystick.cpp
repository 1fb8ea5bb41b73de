/*
 * Presents an SDL joystick as a stick, a hat and sixteen buttons. The setters return true only
 * when a value changed, which lets InputSystem skip needless evaluation; ReadState polls through
 * the same setters, so start state and events convert alike.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <string>

namespace Engine {

Joystick::Joystick(SDL_Joystick* joystick, SDL_JoystickID instanceId, std::string product)
    : InputDevice("Joystick", std::move(product)), m_Joystick(joystick), m_InstanceId(instanceId) {
  m_Stick = &AddVector("stick", ControlUsage::PRIMARY_2D_MOTION);
  m_Hat = &AddVector("hat");
  m_Buttons[0] = &AddControl("trigger", ControlKind::Button, ControlUsage::PRIMARY_ACTION);
  for (int b = 1; b < MAX_BUTTONS; ++b) m_Buttons[b] = &AddControl("button" + std::to_string(b + 1), ControlKind::Button);
}

Joystick::~Joystick() {
  if (m_Joystick) SDL_JoystickClose(m_Joystick);
}

bool Joystick::SetAxis(int axis, int16_t value) {
  if (axis < 0 || axis > 1 || m_Axes[axis] == value) return false;
  // An event carries one axis but the stick is written as a pair, so both raw values are kept.
  // SDL's y grows downward and is negated; the clamp catches -32768, which divides to just under
  // -1.
  m_Axes[axis] = value;
  m_Stick->Write(glm::vec2(std::clamp(m_Axes[0] / 32767.0f, -1.0f, 1.0f), -std::clamp(m_Axes[1] / 32767.0f, -1.0f, 1.0f)));
  return true;
}

bool Joystick::SetButton(int button, bool down) {
  if (button < 0 || button >= MAX_BUTTONS || m_Buttons[button]->IsPressed() == down) return false;
  m_Buttons[button]->Write(down ? 1.0f : 0.0f);
  return true;
}

bool Joystick::SetHat(int hat, uint8_t value) {
  if (hat != 0) return false;
  // The hat is a bit mask: right and up together give (1, 1).
  const glm::vec2 v((value & SDL_HAT_RIGHT ? 1.0f : 0.0f) - (value & SDL_HAT_LEFT ? 1.0f : 0.0f),
                    (value & SDL_HAT_UP ? 1.0f : 0.0f) - (value & SDL_HAT_DOWN ? 1.0f : 0.0f));
  if (m_Hat->ReadVector2() == v) return false;
  m_Hat->Write(v);
  return true;
}

void Joystick::ReadState() {
  if (!m_Joystick) return;
  for (int a = 0; a < std::min(2, SDL_JoystickNumAxes(m_Joystick)); ++a) SetAxis(a, SDL_JoystickGetAxis(m_Joystick, a));
  for (int b = 0; b < std::min(MAX_BUTTONS, SDL_JoystickNumButtons(m_Joystick)); ++b)
    SetButton(b, SDL_JoystickGetButton(m_Joystick, b) != 0);
  if (SDL_JoystickNumHats(m_Joystick) > 0) SetHat(0, SDL_JoystickGetHat(m_Joystick, 0));
}

}  // namespace Engine
