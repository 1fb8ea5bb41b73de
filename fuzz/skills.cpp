// The skill file: any text is the list of skills or an error that names the file.
#include "fuzz/FuzzSupport.h"
#include "game/shooter/skills/SkillAssets.h"

using namespace Vorlaine::Shooter::Skills;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = Fuzz::WriteScratchFile("skills.json", Fuzz::Text(data, size));
  try {
    (void)LoadSkillAssets(file);
  } catch (const SkillAssetError& e) {
    Fuzz::ExpectNamed(e.what(), file.string());
  }
  return 0;
}
