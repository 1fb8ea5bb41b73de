/*
 * Holds the run's modifiers and changes them on timers and events. Start subscribes to hits, the
 * negative colour and state changes, as far as their sources exist by then. EnableSuperShot and
 * the delayed negative pair work through Invoke timers, and Behave clears values according to the
 * state being left.
 */
#include "game/shooter/skills/Library.h"

#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/NegativeColors.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::Skills {

using Core::GameManager;
using Core::State;

Library::Library() { Instance = this; }

Library::~Library() {
  if (Instance == this) Instance = nullptr;
}

glm::vec2 Library::ArenaX() { return Instance ? Instance->ClampX : ARENA_X; }
glm::vec2 Library::ArenaY() { return Instance ? Instance->ClampY : ARENA_Y; }
// The margin moves both ends inwards: -12 to 12 becomes -11.5 to 11.5.
glm::vec2 Library::BodyRangeX() { return ArenaX() + glm::vec2(BODY_MARGIN, -BODY_MARGIN); }
glm::vec2 Library::BodyRangeY() { return ArenaY() + glm::vec2(BODY_MARGIN, -BODY_MARGIN); }

void Library::Start() {
  // Listen() cuts each subscription when the library goes, whichever source is still there.
  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnTakeDamage, [this] { ComputeDamage(); });
  if (DAManager::Instance) Listen(DAManager::Instance->OnNegativeColor, [this] { EnableNegative(); });
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

void Library::EnableSuperShot(float duration) {
  if (duration < 0.1f) return;
  // Without this the older timer would close the new window early: 5 s opened at 0 and again at 3
  // must last until 8, not 5.
  CancelInvoke("DisableSuperShot");
  SuperShot = true;
  Invoke("DisableSuperShot", duration, [this] { DisableSuperShot(); });
}

void Library::EnableNegative() { Invoke("_EnableNegative", NEGATIVE_DELAY, [this] { _EnableNegative(); }); }
void Library::DisableNegative() { Invoke("_DisableNegative", NEGATIVE_DELAY, [this] { _DisableNegative(); }); }

void Library::_EnableNegative() {
  if (NegativeColors* n = NegativeColor.Get()) n->SetEnabled(true);
}

void Library::_DisableNegative() {
  if (NegativeColors* n = NegativeColor.Get()) n->SetEnabled(false);
}

void Library::ComputeDamage() {
  if (GameManager::Instance && GameManager::Instance->CurrentState == State::INGAME) ++DamageTook;
}

void Library::Behave(State state) {
  // DamageTook outlives the INGAME state and is cleared on leaving RESULT, so it can still be read
  // there.
  const State previous = GameManager::Instance->PreviousState;
  if (previous == State::INGAME) {
    BossKilled = false;
    Immortal = false;
  } else if (previous == State::RESULT) {
    DamageTook = 0;
  }
  // The menu drops the inversion at once, the result screen after 0.6 s.
  if (state == State::MENU) _DisableNegative();
  else if (state == State::RESULT) DisableNegative();
}

}  // namespace Vorlaine::Shooter::Skills
