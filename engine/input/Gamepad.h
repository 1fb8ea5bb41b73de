#pragma once
// A game controller as SDL maps it: face buttons by position (south is A on most pads,
// cross on others), shoulders, analog triggers, two sticks and the d-pad. Stick y grows
// upward. The gamepad owns its SDL handle and closes it when it goes.
#include <SDL_gamecontroller.h>

#include "engine/input/InputDevice.h"

namespace Engine {

class Gamepad final : public InputDevice {
 public:
  // Takes ownership of `controller` (may be null for a device with no platform handle).
  Gamepad(SDL_GameController* controller, SDL_JoystickID instanceId, std::string product);
  ~Gamepad() override;

  SDL_JoystickID InstanceId() const { return m_InstanceId; }

  InputControl& ButtonSouth() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_A]; }
  InputControl& ButtonEast() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_B]; }
  InputControl& ButtonWest() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_X]; }
  InputControl& ButtonNorth() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_Y]; }
  InputControl& StartButton() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_START]; }
  InputControl& SelectButton() const { return *m_Buttons[SDL_CONTROLLER_BUTTON_BACK]; }
  InputControl& LeftTrigger() const { return *m_LeftTrigger; }
  InputControl& RightTrigger() const { return *m_RightTrigger; }
  InputControl& LeftStick() const { return *m_LeftStick; }
  InputControl& RightStick() const { return *m_RightStick; }
  InputControl& Dpad() const { return *m_Dpad; }

  // Write a platform button or axis; false when nothing changed or SDL's id is unknown here.
  bool SetButton(SDL_GameControllerButton button, bool down);
  bool SetAxis(SDL_GameControllerAxis axis, int16_t value);
  // Reads the whole state from the controller (when it is opened).
  void ReadState();

 private:
  SDL_GameController* m_Controller;
  SDL_JoystickID m_InstanceId;
  InputControl* m_Buttons[SDL_CONTROLLER_BUTTON_MAX] = {};
  InputControl* m_LeftTrigger;
  InputControl* m_RightTrigger;
  InputControl* m_LeftStick;
  InputControl* m_RightStick;
  InputControl* m_Dpad;
  int16_t m_Axes[SDL_CONTROLLER_AXIS_MAX] = {};
  bool m_DpadDown[4] = {};  // up, down, left, right
};

}  // namespace Engine
