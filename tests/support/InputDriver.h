#pragma once
// Plays the devices the way a person would: SDL events pushed onto the platform queue and
// a virtual game controller, so input tests go through the same path as the real game.
// Needs an InputSystem (it starts SDL's event and controller subsystems); with
// Options::pollEvents the pushed events are read on the next frame.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>

namespace InputDriver {

// The screen size the input system assumes for events without a window.
inline constexpr float SCREEN_HEIGHT = 1080;
inline constexpr float SCREEN_WIDTH = 1920;

inline void Key(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = code;
  SDL_PushEvent(&e);
}

// Positions are screen pixels with the origin at the bottom left, as the UI counts them.
inline void MouseMove(glm::vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(std::lround(p.x));
  e.motion.y = static_cast<Sint32>(std::lround(SCREEN_HEIGHT - p.y));
  SDL_PushEvent(&e);
}

inline void MouseButton(Uint8 button, bool down, glm::vec2 p) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<Sint32>(std::lround(p.x));
  e.button.y = static_cast<Sint32>(std::lround(SCREEN_HEIGHT - p.y));
  SDL_PushEvent(&e);
}

inline void Finger(Uint32 type, SDL_FingerID finger, glm::vec2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger;
  e.tfinger.x = p.x / SCREEN_WIDTH;
  e.tfinger.y = 1 - p.y / SCREEN_HEIGHT;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}
inline void FingerDown(SDL_FingerID finger, glm::vec2 p) { Finger(SDL_FINGERDOWN, finger, p); }
inline void FingerMove(SDL_FingerID finger, glm::vec2 p) { Finger(SDL_FINGERMOTION, finger, p); }
inline void FingerUp(SDL_FingerID finger, glm::vec2 p) { Finger(SDL_FINGERUP, finger, p); }

// A game controller that exists only in this process. It appears to the game on the next
// poll of events, like a pad plugged in.
class VirtualGamepad {
 public:
  VirtualGamepad() {
    m_Index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    if (m_Index >= 0) m_Joystick = SDL_JoystickOpen(m_Index);
    // A virtual pad's triggers read their axis over the whole range: rest is the minimum.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
  ~VirtualGamepad() { Unplug(); }
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  bool Attached() const { return m_Joystick != nullptr; }
  SDL_JoystickID InstanceId() const { return m_Joystick ? SDL_JoystickInstanceID(m_Joystick) : -1; }

  void Button(SDL_GameControllerButton b, bool down) {
    if (m_Joystick) SDL_JoystickSetVirtualButton(m_Joystick, b, down ? 1 : 0);
  }
  // -1..1 (triggers 0..1).
  void Axis(SDL_GameControllerAxis a, float value) {
    if (!m_Joystick) return;
    const bool trigger = a == SDL_CONTROLLER_AXIS_TRIGGERLEFT || a == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    const long raw = trigger ? std::lround(std::clamp(value, 0.0f, 1.0f) * 65535) - 32768
                             : std::lround(std::clamp(value, -1.0f, 1.0f) * 32767);
    SDL_JoystickSetVirtualAxis(m_Joystick, a, static_cast<Sint16>(std::clamp(raw, -32768L, 32767L)));
  }
  // y up, as the game reads sticks.
  void LeftStick(glm::vec2 v) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, v.x);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -v.y);
  }
  void RightStick(glm::vec2 v) {
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, v.x);
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, -v.y);
  }
  void Unplug() {
    if (!m_Joystick) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(m_Joystick);
    SDL_JoystickClose(m_Joystick);
    m_Joystick = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

 private:
  int m_Index = -1;
  SDL_Joystick* m_Joystick = nullptr;
};

}  // namespace InputDriver
