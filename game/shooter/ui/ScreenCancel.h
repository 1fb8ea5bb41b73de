#pragma once
// The UI Cancel action (Escape, a pad's east button) of one screen. It answers only presses
// that began while the screen's state was current: the press that opened the screen (Escape
// both pauses the game and is Cancel) must not close it again in the same dispatch, and a
// press meant for the screen before does not reach this one.
#include <functional>

#include "game/core/State.h"

namespace Engine {
class Component;
class DefaultInputActions;
}  // namespace Engine

namespace Vorlaine::Shooter {

class ScreenCancel {
 public:
  // Subscribes through `owner`, so it ends with it; `actions` must live as long.
  void Listen(Engine::Component& owner, Engine::DefaultInputActions& actions, Core::State state,
              std::function<void()> onCancel);

 private:
  bool Current() const;

  Core::State m_State = Core::State::MENU;
  long m_CurrentSinceFrame = -1;
  bool m_PressBeganWhileCurrent = false;
  std::function<void()> m_OnCancel;
};

}  // namespace Vorlaine::Shooter
