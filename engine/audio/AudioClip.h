#pragma once
// A mono sound held in memory as 16-bit PCM, the precision it is played at (half the memory
// of floats, and OpenAL's copy is 16-bit too). Clips are built once (synthesized at start)
// and shared by every source that plays them; the OpenAL buffer is uploaded on first use by
// a device and re-uploaded if another device opens later (tests open a fresh loopback device
// each time).
#include <cstdint>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  // Samples in -1..1 (beyond, they clip), rounded to 16 bits.
  AudioClip(std::string name, std::span<const float> samples, int sampleRate);
  AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return m_Name; }
  int SampleRate() const { return m_SampleRate; }
  int Channels() const { return 1; }
  size_t SampleCount() const { return m_Pcm.size(); }
  float Length() const { return m_SampleRate > 0 ? float(m_Pcm.size()) / float(m_SampleRate) : 0.0f; }
  std::span<const int16_t> Pcm() const { return m_Pcm; }
  // The samples as floats in -1..1, converted as they are read.
  auto Samples() const { return std::span<const int16_t>(m_Pcm) | std::views::transform(ToFloat); }
  static float ToFloat(int16_t s) { return float(s) / 32768.0f; }
  static int16_t ToPcm(float s);

  // The buffer id on the current device (0 when there is none or the upload failed).
  unsigned BufferFor(uint64_t deviceSerial) const;

 private:
  std::string m_Name;
  std::vector<int16_t> m_Pcm;
  int m_SampleRate;
  mutable unsigned m_Buffer = 0;
  mutable uint64_t m_BufferDevice = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
