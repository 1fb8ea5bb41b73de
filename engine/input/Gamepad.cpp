/*
 * Turns SDL controller buttons and axes into the named controls of an input device. The
 * constructor creates the controls; SetButton and SetAxis then write new values into them and
 * return true only when something was written. ReadState polls the whole controller through the
 * same two methods, so polled and single changes are treated alike.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

namespace Engine {
namespace {

// The int16 range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
float AxisValue(int16_t v) { return std::clamp(v / 32767.0f, -1.0f, 1.0f); }

}  // namespace

Gamepad::Gamepad(SDL_GameController* controller, SDL_JoystickID instanceId, std::string product)
    : InputDevice("Gamepad", std::move(product)), m_Controller(controller), m_InstanceId(instanceId) {
  struct ButtonName {
    SDL_GameControllerButton button;
    const char* name;
    uint32_t usages;
    const char* aliases[2];
  };
  // The d-pad directions have no entry here because SetButton merges them into one vector. Unused
  // alias slots are null and skipped below.
  static constexpr ButtonName buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, "buttonSouth", ControlUsage::SUBMIT | ControlUsage::PRIMARY_ACTION, {"a", "cross"}},
      {SDL_CONTROLLER_BUTTON_B, "buttonEast", ControlUsage::CANCEL | ControlUsage::BACK, {"b", "circle"}},
      {SDL_CONTROLLER_BUTTON_X, "buttonWest", ControlUsage::SECONDARY_ACTION, {"x", "square"}},
      {SDL_CONTROLLER_BUTTON_Y, "buttonNorth", 0, {"y", "triangle"}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder", 0, {}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder", 0, {}},
      {SDL_CONTROLLER_BUTTON_START, "start", ControlUsage::MENU, {}},
      {SDL_CONTROLLER_BUTTON_BACK, "select", 0, {}},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress", 0, {}},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress", 0, {}},
  };
  for (const ButtonName& b : buttons) {
    InputControl& c = AddControl(b.name, ControlKind::Button, b.usages);
    for (const char* alias : b.aliases)
      if (alias) c.AddAlias(alias);
    // Indexed by SDL's button number, so SetButton finds the control without a search.
    m_Buttons[b.button] = &c;
  }
  m_LeftTrigger = &AddControl("leftTrigger", ControlKind::Button);
  m_RightTrigger = &AddControl("rightTrigger", ControlKind::Button);
  // Pads of unknown make expose their main stick as "stick".
  m_LeftStick = &AddVector("leftStick", ControlUsage::PRIMARY_2D_MOTION, "stick");
  m_RightStick = &AddVector("rightStick");
  m_Dpad = &AddVector("dpad");
}

// The gamepad owns the controller handle it was given and closes it here; a null handle is
// accepted, as in ReadState.
Gamepad::~Gamepad() {
  if (m_Controller) SDL_GameControllerClose(m_Controller);
}

bool Gamepad::SetButton(SDL_GameControllerButton button, bool down) {
  // Slot in m_DpadDown: 0 up, 1 down, 2 left, 3 right; -1 for an ordinary button.
  int dpad = -1;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: dpad = 0; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: dpad = 1; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: dpad = 2; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: dpad = 3; break;
    default: break;
  }
  if (dpad >= 0) {
    if (m_DpadDown[dpad] == down) return false;
    m_DpadDown[dpad] = down;
    // Rebuilt from all four held states, so opposite directions cancel: up and right give (1, 1),
    // and adding left gives (0, 1).
    m_Dpad->Write(glm::vec2((m_DpadDown[3] ? 1.0f : 0.0f) - (m_DpadDown[2] ? 1.0f : 0.0f),
                            (m_DpadDown[0] ? 1.0f : 0.0f) - (m_DpadDown[1] ? 1.0f : 0.0f)));
    return true;
  }
  // The range is checked before the array is indexed; a button without a control is ignored.
  if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX || !m_Buttons[button]) return false;
  if (m_Buttons[button]->IsPressed() == down) return false;
  m_Buttons[button]->Write(down ? 1.0f : 0.0f);
  return true;
}

bool Gamepad::SetAxis(SDL_GameControllerAxis axis, int16_t value) {
  if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX || m_Axes[axis] == value) return false;
  // The raw value is kept because a stick is written as a whole vector: a change of X needs the
  // last known Y, and the reverse.
  m_Axes[axis] = value;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY:
      // SDL's stick Y grows downwards, so it is negated to make up positive, as on the d-pad.
      m_LeftStick->Write(glm::vec2(AxisValue(m_Axes[SDL_CONTROLLER_AXIS_LEFTX]), -AxisValue(m_Axes[SDL_CONTROLLER_AXIS_LEFTY])));
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
    case SDL_CONTROLLER_AXIS_RIGHTY:
      m_RightStick->Write(glm::vec2(AxisValue(m_Axes[SDL_CONTROLLER_AXIS_RIGHTX]), -AxisValue(m_Axes[SDL_CONTROLLER_AXIS_RIGHTY])));
      break;
    // Triggers run from 0 to 1: a raw 16384 gives about 0.5, and a negative reading becomes 0.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: m_LeftTrigger->Write(std::max(AxisValue(value), 0.0f)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: m_RightTrigger->Write(std::max(AxisValue(value), 0.0f)); break;
    default: return false;
  }
  return true;
}

void Gamepad::ReadState() {
  if (!m_Controller) return;
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    const auto button = static_cast<SDL_GameControllerButton>(b);
    // Unchanged buttons are filtered out inside SetButton, so polling them again writes nothing.
    SetButton(button, SDL_GameControllerGetButton(m_Controller, button) != 0);
  }
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    const auto axis = static_cast<SDL_GameControllerAxis>(a);
    SetAxis(axis, SDL_GameControllerGetAxis(m_Controller, axis));
  }
}

}  // namespace Engine
