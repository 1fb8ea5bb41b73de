#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"

namespace Engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : m_Name(std::move(name)), m_Samples(std::move(samples)), m_SampleRate(sampleRate) {}

AudioClip::AudioClip(std::string name, std::span<const int16_t> samples, int sampleRate)
    : m_Name(std::move(name)), m_SampleRate(sampleRate) {
  m_Samples.reserve(samples.size());
  for (int16_t s : samples) m_Samples.push_back(float(s) / 32768.0f);
}

AudioClip::~AudioClip() {
  const AudioDevice* device = AudioDevice::Current();
  if (m_Buffer && device && device->Serial() == m_BufferDevice) {
    alDeleteBuffers(1, &m_Buffer);
    alGetError();
  }
}

unsigned AudioClip::BufferFor(uint64_t deviceSerial) const {
  if (m_Buffer && m_BufferDevice == deviceSerial) return m_Buffer;
  const AudioDevice* device = AudioDevice::Current();
  if (!device || !device->HasMixer() || device->Serial() != deviceSerial || m_Samples.empty()) return 0;
  // A buffer of an earlier device went away with that device.
  m_Buffer = 0;
  m_BufferDevice = deviceSerial;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const auto bytes = ALsizei(m_Samples.size() * sizeof(float));
  if (alIsExtensionPresent("AL_EXT_FLOAT32")) {
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, m_Samples.data(), bytes, m_SampleRate);
  } else {
    std::vector<int16_t> pcm(m_Samples.size());
    std::transform(m_Samples.begin(), m_Samples.end(), pcm.begin(),
                   [](float s) { return int16_t(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), m_SampleRate);
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  m_Buffer = buffer;
  return m_Buffer;
}

}  // namespace Engine
