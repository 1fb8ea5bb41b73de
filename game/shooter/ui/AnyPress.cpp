/*
 * Polls the devices at the moment of the call and keeps no state, so a caller asks again every
 * frame, as the credits roll does.
 */
#include "game/shooter/ui/AnyPress.h"

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Vorlaine::Shooter {

bool AnyPressHeld() {
  const Engine::InputSystem* input = Engine::InputSystem::Current();
  // Without an input system nothing counts as held.
  if (!input) return false;
  const Engine::Mouse& mouse = input->GetMouse();
  if (input->GetKeyboard().PressedCount() > 0 || input->GetTouchscreen().ActiveCount() > 0) return true;
  if (mouse.LeftButton().IsPressed() || mouse.RightButton().IsPressed() || mouse.MiddleButton().IsPressed()) return true;
  const Engine::Gamepad* pad = input->CurrentGamepad();
  // The east button is not counted; without a pad the answer is false.
  return pad && (pad->ButtonSouth().IsPressed() || pad->ButtonWest().IsPressed() || pad->ButtonNorth().IsPressed());
}

}  // namespace Vorlaine::Shooter
