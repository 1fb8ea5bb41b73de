/*
 * Turns samples into 16-bit PCM and uploads them to OpenAL on demand. A clip either gets its
 * samples at construction or has a maker, which Data runs when they are first needed. BufferFor
 * uploads once per device serial and then drops the samples of a clip with a maker, so a later
 * Data runs the maker again.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace Engine {

// Full scale is 32768, one past the largest int16_t, so 1.0 is clamped to 32767 while -1.0 gives
// exactly -32768.
int16_t AudioClip::ToPcm(float s) { return int16_t(std::clamp(std::lround(s * 32768.0f), -32768L, 32767L)); }

AudioClip::AudioClip(std::string name, std::span<const float> samples, int sampleRate)
    : m_Name(std::move(name)), m_Pcm(samples.size()), m_SampleRate(sampleRate) {
  std::transform(samples.begin(), samples.end(), m_Pcm.begin(), ToPcm);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate)
    : m_Name(std::move(name)), m_Pcm(std::move(pcm)), m_SampleRate(sampleRate) {}

AudioClip::AudioClip(std::string name, int sampleRate, Maker make)
    : m_Name(std::move(name)), m_Make(std::move(make)), m_SampleRate(sampleRate) {}

const std::vector<int16_t>& AudioClip::Data() const {
  // A maker that returned no samples leaves m_Count at 0 and is not run again.
  if (m_Make && m_Pcm.empty() && m_Count.value_or(1) != 0) {  // not made yet, or let go
    m_Pcm = m_Make();
    m_Count = m_Pcm.size();
  }
  return m_Pcm;
}

AudioClip::~AudioClip() {
  const AudioDevice* device = AudioDevice::Current();
  // Buffer ids are only meaningful on the device that made them, so an id from another device must
  // not be deleted here.
  if (m_Buffer && device && device->Serial() == m_BufferDevice) {
    alDeleteBuffers(1, &m_Buffer);
    alGetError();
  }
}

unsigned AudioClip::BufferFor(uint64_t deviceSerial) const {
  if (m_Buffer && m_BufferDevice == deviceSerial) return m_Buffer;
  const AudioDevice* device = AudioDevice::Current();
  // Data comes last, so a maker is not run when there is no mixer to play on.
  if (!device || !device->HasMixer() || device->Serial() != deviceSerial || Data().empty()) return 0;
  // A buffer of an earlier device went away with that device.
  m_Buffer = 0;
  m_BufferDevice = deviceSerial;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, AL_FORMAT_MONO16, m_Pcm.data(), ALsizei(m_Pcm.size() * sizeof(int16_t)), m_SampleRate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  m_Buffer = buffer;
  if (m_Make) std::vector<int16_t>().swap(m_Pcm);  // OpenAL has its copy
  return m_Buffer;
}

}  // namespace Engine
