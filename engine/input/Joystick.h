#pragma once
// A joystick SDL has no game-controller mapping for: its first two axes make "stick", its
// first button "trigger", the others "button2" upward, and its first hat "hat". Bindings
// reach a particular model through "<HID::product name>".
#include <SDL_joystick.h>

#include "engine/input/InputDevice.h"

namespace Engine {

class Joystick final : public InputDevice {
 public:
  static constexpr int MAX_BUTTONS = 16;

  // Takes ownership of `joystick` (may be null).
  Joystick(SDL_Joystick* joystick, SDL_JoystickID instanceId, std::string product);
  ~Joystick() override;

  SDL_JoystickID InstanceId() const { return m_InstanceId; }
  InputControl& Stick() const { return *m_Stick; }

  bool SetAxis(int axis, int16_t value);
  bool SetButton(int button, bool down);
  bool SetHat(int hat, uint8_t value);
  void ReadState();

 private:
  SDL_Joystick* m_Joystick;
  SDL_JoystickID m_InstanceId;
  InputControl* m_Stick;
  InputControl* m_Hat;
  InputControl* m_Buttons[MAX_BUTTONS] = {};
  int16_t m_Axes[2] = {};
};

}  // namespace Engine
