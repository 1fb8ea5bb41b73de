// The input action map: any text is an action asset or an error that names the file.
#include <string>

#include "engine/input/InputActionAsset.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source = "input/fuzz.json";
  try {
    (void)Engine::InputActionAsset::FromJson(Fuzz::Text(data, size), source);
  } catch (const Engine::InputAssetError& e) {
    Fuzz::ExpectNamed(e.what(), source);
  }
  return 0;
}
