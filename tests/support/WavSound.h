#pragma once
// A 16-bit PCM WAV file read back to its samples, so a test hears what was written.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct WavSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<float> samples;  // -1..1, channels interleaved
  std::string error;           // why the file could not be read; empty if it was

  static WavSound Read(const std::filesystem::path& file) {
    WavSound w;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto word = [&](size_t at, int size) {
      uint32_t v = 0;
      for (int i = size - 1; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
      return v;
    };
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
      w.error = file.string() + ": not a WAV file";
      return w;
    }
    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
      const std::string tag = bytes.substr(at, 4);
      const size_t size = word(at + 4, 4);
      const size_t body = at + 8;
      if (body + size > bytes.size()) break;
      if (tag == "fmt " && size >= 16) {
        if (word(body, 2) != 1) w.error = file.string() + ": not PCM";
        w.channels = int(word(body + 2, 2));
        w.sampleRate = int(word(body + 4, 4));
        bits = int(word(body + 14, 2));
      } else if (tag == "data" && bits == 16) {
        for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(float(int16_t(word(body + i, 2))) / 32767.0f);
      }
      at = body + size + (size & 1);
    }
    if (w.error.empty() && (bits != 16 || w.sampleRate <= 0)) w.error = file.string() + ": no 16-bit PCM sound";
    return w;
  }

  double Seconds() const { return sampleRate > 0 ? double(samples.size()) / double(channels * sampleRate) : 0; }

  float Peak() const {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
  }

  // Seconds from the start to the last sample at least `share` of the peak.
  double AudibleUntil(float share) const {
    const float floor = Peak() * share;
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i)
      if (std::abs(samples[i]) >= floor) last = i;
    return sampleRate > 0 ? double(last + 1) / double(channels * sampleRate) : 0;
  }
};
