/*
 * Polls the key on each Update, flips the mouse option on a fresh press and hands the whole
 * changed copy of the options back to OptionsManager.
 */
#include "game/shooter/input/MouseControlKey.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "game/core/OptionsManager.h"

namespace Vorlaine::Shooter {

void MouseControlKey::Update() {
  Engine::InputSystem* input = Engine::InputSystem::Current();
  Core::OptionsManager* options = Core::OptionsManager::Instance;
  if (!input || !options) return;
  const bool down = input->GetKeyboard().IsPressed(SDL_SCANCODE_F2);
  // Compares with the previous Update, so a key held for 100 frames flips the option once.
  const bool pressed = down && !m_WasDown;
  m_WasDown = down;
  if (!pressed) return;
  Core::Options changed = options->Current();
  const bool drag = changed.Mouse != Core::MouseControl::DRAG_JOYSTICKS;
  changed.Mouse = drag ? Core::MouseControl::DRAG_JOYSTICKS : Core::MouseControl::AIM_AT_POINTER;
  Engine::Log::Info("InputManager", "F2: the mouse now {}", drag ? "drags the joysticks" : "aims at the pointer");
  options->Set(changed);
}

}  // namespace Vorlaine::Shooter
