#pragma once
// The waves of the six ships: the content kinds a wave part may spawn, the arena they must
// fit in and the apparition look, and the loading of assets/waves into each ship's record.
#include <vector>

#include "game/shooter/enemies/WaveLoader.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Content {

Shooter::WaveLoadSettings WaveSettings();

// Throws Shooter::WaveFileError naming the file, the wave and the part of the first problem.
void LoadWaves(std::vector<Shooter::SpaceShipData>& ships);

}  // namespace Vorlaine::Content
