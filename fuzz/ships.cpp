// A ship file: any text is a ship record or an error that names the file.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/shooter/player/SpaceShipDataLoader.h"

using Vorlaine::Shooter::SpaceShipDataError;
using Vorlaine::Shooter::SpaceShipDataLoader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source = "ships/fuzz.json";
  try {
    (void)SpaceShipDataLoader::Parse(Fuzz::Text(data, size), source);
  } catch (const SpaceShipDataError& e) {
    Fuzz::ExpectNamed(e.what(), source);
  }
  return 0;
}
