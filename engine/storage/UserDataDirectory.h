#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/vorlaine/, else
// ~/.local/share/vorlaine/. The app may point it elsewhere (its --data-dir option).
#include <filesystem>

namespace Engine {

std::filesystem::path UserDataDirectory();
// An empty path returns to the default.
void SetUserDataDirectory(std::filesystem::path directory);

}  // namespace Engine
