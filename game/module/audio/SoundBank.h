#pragma once
// The game's sound table, authored in assets/sounds.json: for each event its settings (the
// fields of AudioData, by their names) and either a "Synth" recipe (engine/audio/Synth.h)
// or a "Music" file under assets/ (engine/audio/Music.h). Every clip is synthesized when
// the table loads. A bad entry (or a bad song file) is logged with the file and the field and
// left out; the rest of the table loads and the game plays on. A table that cannot be read
// at all leaves the game silent, never stopped.
//
//   { "events": {
//       "Shoot": { "SoundType": "SoundEffect", "Volume": 0.3, "MaxSoundCount": 6,
//                  "Synth": { "layers": [ ... ], "variants": 4 } },
//       "MainMenu": { "SoundType": "Ambience", "Volume": 0.7, "Music": "music/menu.json" } } }
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "game/module/audio/AudioEventsData.h"

namespace Vorlaine::Module::Audio {

class SoundBank {
 public:
  // Fills `table`; false when the file itself cannot be read (the table is then empty).
  static bool Load(const std::filesystem::path& file, AudioEventsData& table);
  // Synthesizes only the named events (all of them when the list is empty).
  static bool Load(const std::filesystem::path& file, AudioEventsData& table, std::span<const std::string_view> only);

  // The assets folder: $VORLAINE_ASSETS, else ./assets.
  static std::filesystem::path AssetsDirectory();
  static std::filesystem::path DefaultFile() { return AssetsDirectory() / "sounds.json"; }

  // The game's table, loaded from DefaultFile() on first use, with the clip cache in the
  // user data folder.
  static const AudioEventsData& Game();

  // Where rendered clips are kept between launches, so a start reads them back instead of
  // synthesizing again (see ClipCache.h: a damaged entry is made again); empty (the default)
  // synthesizes every time.
  static void SetCacheDirectory(std::filesystem::path directory) { s_CacheDirectory = std::move(directory); }

 private:
  static inline std::filesystem::path s_CacheDirectory;
};

// Writes one event as a 16-bit mono WAV at its volume and pitch (a looping track: one pass
// of the loop). Returns 0, or 1 with a message on stderr when the event or the file fails.
int RenderEventToWav(std::string_view eventName, const std::string& path);

}  // namespace Vorlaine::Module::Audio
