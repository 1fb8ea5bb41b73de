#pragma once
// The mouse. Positions are in screen pixels with the origin at the bottom left, as the UI
// counts them; the delta and scroll collect one frame's motion and read zero again after.
#include <cstdint>

#include "engine/input/InputDevice.h"

namespace Engine {

class Mouse final : public InputDevice {
 public:
  Mouse();

  InputControl& Position() const { return *m_Position; }
  InputControl& Delta() const { return *m_Delta; }
  InputControl& Scroll() const { return *m_Scroll; }
  InputControl& LeftButton() const { return *m_Buttons[0]; }
  InputControl& MiddleButton() const { return *m_Buttons[1]; }
  InputControl& RightButton() const { return *m_Buttons[2]; }
  InputControl& BackButton() const { return *m_Buttons[3]; }
  InputControl& ForwardButton() const { return *m_Buttons[4]; }
  // The control of an SDL button number (SDL_BUTTON_LEFT...), or null.
  InputControl* Button(uint8_t sdlButton) const {
    return sdlButton >= 1 && sdlButton <= 5 ? m_Buttons[sdlButton - 1] : nullptr;
  }

 private:
  InputControl* m_Position;
  InputControl* m_Delta;
  InputControl* m_Scroll;
  InputControl* m_Buttons[5];
};

}  // namespace Engine
