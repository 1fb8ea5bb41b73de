#pragma once
// The clips of one sound event kept between launches, one file per event, so a start reads
// them back instead of synthesizing again. An entry is only ever a copy of what the recipe
// makes: one that fails a check (its size, its sample rate, its checksum, a folder where the
// file should be) is reported as damaged and made again, never trusted and never fatal.
// Runs on the sound bank's worker threads, so problems are returned, not logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vorlaine::Module::Audio {

uint64_t Fnv1a(std::string_view text, uint64_t h = 1469598103934665603ull);

// The clips stored for `key`; nothing when the entry is missing or was made for another
// key. `damage` says why an entry that exists could not be used (empty otherwise).
std::optional<std::vector<Engine::AudioClipPtr>> ReadClipCache(const std::filesystem::path& file, uint64_t key,
                                                               std::string& damage);
// Replaces whatever stands at `file`. Returns the problem, or an empty text.
std::string WriteClipCache(const std::filesystem::path& file, uint64_t key, const std::vector<Engine::AudioClipPtr>& clips);

}  // namespace Vorlaine::Module::Audio
