// A song file, as the sound bank reads it for a music event: any text becomes the song's
// clip or is logged and left out, never a crash.
#include "fuzz/FuzzSupport.h"
#include "game/module/audio/SoundBank.h"

using namespace Vorlaine::Module::Audio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path bank = Fuzz::WriteScratchFile(
      "sounds.json", R"({"events": {"MainMenu": {"SoundType": "Ambience", "Music": "music/song.json"}}})");
  Fuzz::WriteScratchFile("music/song.json", Fuzz::Text(data, size));
  AudioEventsData table;
  if (!SoundBank::Load(bank, table)) Fuzz::Fail("the fixed sound bank around the song was refused");
  return 0;
}
