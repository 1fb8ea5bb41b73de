/*
 * Joins the two events of the Cancel action into one call of m_OnCancel. The start of a press
 * records whether the screen was current, and its completion calls back only if it was and still
 * is.
 */
#include "game/shooter/ui/ScreenCancel.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/input/DefaultInputActions.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Shooter {

using Context = Engine::InputAction::CallbackContext;

void ScreenCancel::Listen(Engine::Component& owner, Engine::DefaultInputActions& actions, Core::State state,
                          std::function<void()> onCancel) {
  m_State = state;
  m_OnCancel = std::move(onCancel);
  if (Core::GameManager* game = Core::GameManager::Instance) {
    // A state that is already current raises no change event, so its frame is noted here.
    if (game->CurrentState == state) m_CurrentSinceFrame = Engine::Time::FrameCount();
    // The handlers hold this object's address, so it must stay in place for as long as the owner's
    // subscriptions last.
    owner.Listen(game->OnStateChanged, [this](Core::State s) {
      if (s == m_State) m_CurrentSinceFrame = Engine::Time::FrameCount();
    });
  }
  Engine::InputAction& cancel = actions.UI().Cancel();
  owner.Listen(cancel.OnStarted(), [this](const Context&) { m_PressBeganWhileCurrent = Current(); });
  owner.Listen(cancel.OnPerformed(), [this](const Context&) {
    if (m_PressBeganWhileCurrent && Current()) m_OnCancel();
    m_PressBeganWhileCurrent = false;
  });
}

bool ScreenCancel::Current() const {
  const Core::GameManager* game = Core::GameManager::Instance;
  // For a state entered in frame 100, a press counts from frame 101 on.
  return game && game->CurrentState == m_State && Engine::Time::FrameCount() > m_CurrentSinceFrame;
}

}  // namespace Vorlaine::Shooter
