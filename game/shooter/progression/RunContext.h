#pragma once
// What the progression screens read of the run and the player: the ship flown, how the run
// ended, the save record.
#include "game/core/Data.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter {

// The ship that becomes available once the bosses of five ships are beaten.
inline constexpr int SHIP_UNLOCKED_BY_BOSSES = 5;

// The configuration of the ship of the current run; a fresh record's defaults when no ship
// is chosen (as in a scene without the player ship).
const SpaceShipData& CurrentShipData();
// Whether the last run was won.
bool RunWon();
// The live save record; null without a DataManager.
Core::Data* SaveRecord();

}  // namespace Vorlaine::Shooter
