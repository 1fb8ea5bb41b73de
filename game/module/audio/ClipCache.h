#pragma once
// The clips of one sound event kept between launches, one file per event, so a start reads
// them back instead of synthesizing again. An entry is only ever a copy of what the recipe
// makes: one that fails a check (its size, its sample rate, its checksum, a folder where the
// file should be) is reported as damaged and made again, never trusted and never fatal.
// Runs on the sound bank's worker threads, so problems are returned, not logged. Samples go
// straight between the file and the clips: an entry is never held whole beside them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vorlaine::Module::Audio {

uint64_t Fnv1a(std::string_view text, uint64_t h = 1469598103934665603ull);

// One clip as an entry holds it (at the synthesizer's sample rate).
struct CachedClip {
  std::string name;
  std::vector<int16_t> pcm;
};
struct ClipSamples {
  std::string_view name;
  std::span<const int16_t> pcm;
};

// The clips stored for `key`; nothing when the entry is missing or was made for another
// key. `damage` says why an entry that exists could not be used (empty otherwise).
std::optional<std::vector<CachedClip>> ReadClipCache(const std::filesystem::path& file, uint64_t key,
                                                     std::string& damage);
// Replaces whatever stands at `file`. Returns the problem, or an empty text.
std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, std::span<const ClipSamples> clips);
std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, const std::vector<Engine::AudioClipPtr>& clips);

}  // namespace Vorlaine::Module::Audio
