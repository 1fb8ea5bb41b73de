/*
 * Decides by frame number who may act on a Cancel press. FrontChanged stamps the current frame,
 * and a press counts only in a later one. Without a ScreenFocus in the scene, screens accept
 * presses freely and the overlay accepts none.
 */
#include "game/shooter/progression/ScreenFocus.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Shooter {

void ScreenFocus::FrontChanged() { m_ChangedFrame = Engine::Time::FrameCount(); }

void ScreenFocus::SetOverlayOpen(bool open) {
  m_OverlayOpen = open;
  FrontChanged();
}

// A change in frame 100 refuses presses in frame 100 and accepts them from 101 on; the initial -1
// lets even frame 0 pass.
bool ScreenFocus::FrontSettled() const { return Engine::Time::FrameCount() > m_ChangedFrame; }

bool ScreenFocus::ScreenTakesBack() { return !Instance || (!Instance->m_OverlayOpen && Instance->FrontSettled()); }

bool ScreenFocus::OverlayTakesBack() { return Instance && Instance->m_OverlayOpen && Instance->FrontSettled(); }

std::unique_ptr<Engine::DefaultInputActions> ScreenFocus::BackAction(Engine::Component& screen, Core::State state,
                                                                     std::function<void()> back) {
  auto actions = std::make_unique<Engine::DefaultInputActions>();
  actions->UI().Enable();
  screen.Listen(actions->UI().Cancel().OnPerformed(), [state, back = std::move(back)](const Engine::InputAction::CallbackContext&) {
    const Core::GameManager* game = Core::GameManager::Instance;
    // State and focus are tested at the press, not at registration, so one listener can stay
    // attached while its screen is hidden.
    if (game && game->CurrentState == state && ScreenTakesBack()) back();
  });
  return actions;
}

}  // namespace Vorlaine::Shooter
