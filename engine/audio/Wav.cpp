/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples as 16-bit integers,
 * with helpers that append low byte first, and writes it in one call.
 */
#include "engine/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
void Put16(std::vector<char>& b, uint16_t v) {
  b.push_back(char(v & 0xFF));
  b.push_back(char(v >> 8));
}
void Put32(std::vector<char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
}
void Tag(std::vector<char>& b, const char* t) { b.insert(b.end(), t, t + 4); }
}  // namespace

bool WriteWav(const std::string& path, std::span<const float> samples, int sampleRate, int channels) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<char> b;
  b.reserve(44 + dataBytes);
  Tag(b, "RIFF");
  // Counts the bytes after this field: the 44-byte header less its first 8, plus the data.
  Put32(b, 36 + dataBytes);
  Tag(b, "WAVE");
  Tag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, uint16_t(channels));
  Put32(b, uint32_t(sampleRate));
  Put32(b, uint32_t(sampleRate * channels * 2));
  Put16(b, uint16_t(channels * 2));
  Put16(b, 16);
  Tag(b, "data");
  Put32(b, dataBytes);
  // Scaling by 32767 keeps both ends within 16 bits: 1 gives 32767 and -1 gives -32767.
  for (float s : samples) Put16(b, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(b.data(), std::streamsize(b.size()));
  if (!out) {
    Log::Error("Audio", "cannot write {}: {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace Engine
