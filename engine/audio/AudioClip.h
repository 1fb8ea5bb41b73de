#pragma once
// A mono PCM sound held in memory. Clips are built once (synthesized at start) and shared by
// every source that plays them; the OpenAL buffer is uploaded on first use by a device and
// re-uploaded if another device opens later (tests open a fresh loopback device each time).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples, int sampleRate);
  // 16-bit input is kept as floats in -1..1.
  AudioClip(std::string name, std::span<const int16_t> samples, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return m_Name; }
  int SampleRate() const { return m_SampleRate; }
  int Channels() const { return 1; }
  size_t SampleCount() const { return m_Samples.size(); }
  float Length() const { return m_SampleRate > 0 ? float(m_Samples.size()) / float(m_SampleRate) : 0.0f; }
  std::span<const float> Samples() const { return m_Samples; }

  // The buffer id on the current device (0 when there is none or the upload failed).
  unsigned BufferFor(uint64_t deviceSerial) const;

 private:
  std::string m_Name;
  std::vector<float> m_Samples;
  int m_SampleRate;
  mutable unsigned m_Buffer = 0;
  mutable uint64_t m_BufferDevice = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
