// The sound bank and its synthesis recipes: any text gives a table of the events that can
// be made (the rest logged and left out), never a crash. Nothing is read from or written to
// the clip cache.
#include "fuzz/FuzzSupport.h"
#include "game/module/audio/SoundBank.h"

using namespace Vorlaine::Module::Audio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = Fuzz::WriteScratchFile("sounds.json", Fuzz::Text(data, size));
  AudioEventsData table;
  (void)SoundBank::Load(file, table);
  return 0;
}
