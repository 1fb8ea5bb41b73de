/*
 * Reads the run and the player through their singletons at each call, with a fallback when one is
 * absent: default ship data, a run not won, or a null record that callers must test.
 */
#include "game/shooter/progression/RunContext.h"

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

const SpaceShipData& CurrentShipData() {
  // Static, so the returned reference stays valid after the call.
  static const SpaceShipData defaults;
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  return ship && ship->Data ? *ship->Data : defaults;
}

bool RunWon() { return Core::GameManager::Instance && Core::GameManager::Instance->HasWon; }

Core::Data* SaveRecord() { return Core::DataManager::Instance ? &Core::DataManager::Instance->Data() : nullptr; }

}  // namespace Vorlaine::Shooter
