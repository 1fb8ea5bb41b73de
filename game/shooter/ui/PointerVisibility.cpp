/*
 * Shows the pointer outside play, once at the start and then at each change of state; it does not
 * hide it, so entering play leaves the pointer as it was.
 */
#include "game/shooter/ui/PointerVisibility.h"

#include "engine/input/Cursor.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Shooter {

void PointerVisibility::Start() {
  Core::GameManager* game = Core::GameManager::Instance;
  if (!game) return;
  Apply(game->CurrentState);
  Listen(game->OnStateChanged, [this](Core::State state) { Apply(state); });
}

void PointerVisibility::Apply(Core::State state) {
  if (!IsPlay(state)) Engine::Cursor::SetVisible(true);
}

}  // namespace Vorlaine::Shooter
