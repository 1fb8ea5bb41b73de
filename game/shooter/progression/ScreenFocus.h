#pragma once
// Which screen a Cancel (back) press belongs to. Each screen listens to its own Cancel
// action, so one press reaches every screen in the same dispatch: the shop going back to the
// ship selection would have the selection see the same press and go on to the menu. A screen
// (or the achievements overlay over it) takes a press only when it was in front before the
// frame of the press: the front changing in a frame makes that frame's presses nobody's.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/input/DefaultInputActions.h"
#include "game/core/State.h"

namespace Vorlaine::Shooter {

class ScreenFocus : public Engine::Component {
 public:
  static inline ScreenFocus* Instance = nullptr;

  ScreenFocus() { Instance = this; }
  ~ScreenFocus() override {
    if (Instance == this) Instance = nullptr;
  }

  // A screen came in front, or the overlay opened or closed.
  void FrontChanged();
  void SetOverlayOpen(bool open);
  bool OverlayOpen() const { return m_OverlayOpen; }

  // Whether a back press now belongs to a screen whose state is current (not the overlay's).
  static bool ScreenTakesBack();
  // Whether a back press now belongs to the open overlay.
  static bool OverlayTakesBack();

  // A screen's own UI actions, enabled, with `back` called for the Cancel presses that
  // belong to it while the game is in `state`; they listen as long as `screen` lives.
  static std::unique_ptr<Engine::DefaultInputActions> BackAction(Engine::Component& screen, Core::State state,
                                                                 std::function<void()> back);

 private:
  bool FrontSettled() const;

  long m_ChangedFrame = -1;
  bool m_OverlayOpen = false;
};

}  // namespace Vorlaine::Shooter
