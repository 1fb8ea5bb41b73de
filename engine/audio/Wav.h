#pragma once
// 16-bit PCM WAV files, for listening to what the synthesizer makes.
#include <span>
#include <string>

namespace Engine {

// Interleaved samples in -1..1 (clipped). False, with a log line, when the file cannot be
// written.
bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels = 1);

}  // namespace Engine
