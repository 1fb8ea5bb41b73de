/*
 * Load and Unload each build a Slots visitor holding the mode and filter, and hand it to the
 * derived asset's DeclareOnDemandSlots, whose Add calls do the work slot by slot.
 */
#include "game/util/ConfigAssetExtended.h"

namespace Vorlaine::ConfigAssetSuite {

void ConfigAssetExtended::Load(std::optional<std::string_view> fieldName, bool async) {
  Slots slots(true, fieldName, async);
  DeclareOnDemandSlots(slots);
}

void ConfigAssetExtended::Unload(std::optional<std::string_view> fieldName) {
  Slots slots(false, fieldName, false);
  DeclareOnDemandSlots(slots);
}

std::string ConfigAssetExtended::AssetToResourcePath(std::string_view path) {
  constexpr std::string_view kFolder = "Resources/";
  size_t folder = path.find(kFolder);
  if (folder == std::string_view::npos) return std::string(path);
  size_t start = folder + kFolder.size();
  size_t dot = path.rfind('.');
  // A path with no extension after the folder keeps the rest whole.
  if (dot == std::string_view::npos || dot < start) return std::string(path.substr(start));
  // Cuts at the last dot, so "Resources/Ships/Drifter.v2.asset" becomes "Ships/Drifter.v2".
  return std::string(path.substr(start, dot - start));
}

// The stored pointers have lost their type; the key is what tells LoaderFor which cast is right,
// so entries must be stored under their own T.
std::unordered_map<std::type_index, std::shared_ptr<void>>& ConfigAssetExtended::Loaders() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> loaders;
  return loaders;
}

}  // namespace Vorlaine::ConfigAssetSuite
