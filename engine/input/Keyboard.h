#pragma once
// The keyboard. Keys are named by their place on a US layout, whatever the printed letter
// (SDL scancodes): "<Keyboard>/w" is the key left of the top row's E on every keyboard.
#include <SDL_scancode.h>

#include <array>

#include "engine/input/InputDevice.h"

namespace Engine {

class Keyboard final : public InputDevice {
 public:
  Keyboard();

  // The control of a scancode, or null for keys the layout does not name.
  InputControl* Key(SDL_Scancode scancode) const {
    return scancode >= 0 && scancode < SDL_NUM_SCANCODES ? m_Keys[scancode] : nullptr;
  }
  InputControl& AnyKey() const { return *m_AnyKey; }
  bool IsPressed(SDL_Scancode scancode) const {
    const InputControl* k = Key(scancode);
    return k && k->IsPressed();
  }
  int PressedCount() const { return m_PressedCount; }
  // Writes a key's state; false when nothing changed.
  bool SetKey(SDL_Scancode scancode, bool down);

 private:
  std::array<InputControl*, SDL_NUM_SCANCODES> m_Keys{};
  InputControl* m_AnyKey = nullptr;
  int m_PressedCount = 0;
};

}  // namespace Engine
