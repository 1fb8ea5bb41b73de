#pragma once
// A text handed over by the game's resources, already decoded.
#include <string>

namespace Vorlaine::Module::CSV {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace Vorlaine::Module::CSV
