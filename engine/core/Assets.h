#pragma once
// Where the game's data files are read from: $VORLAINE_ASSETS when set, else ./assets.
#include <filesystem>

namespace Engine {

std::filesystem::path AssetsDirectory();

}  // namespace Engine
