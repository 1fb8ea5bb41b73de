/*
 * Looks the directory up on each call; an empty variable counts as unset.
 */
#include "engine/core/Assets.h"

#include <cstdlib>

namespace Engine {

std::filesystem::path AssetsDirectory() {
  if (const char* env = std::getenv("VORLAINE_ASSETS"); env && *env) return env;
  return "assets";
}

}  // namespace Engine
