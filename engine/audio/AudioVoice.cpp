/*
 * Drives one OpenAL source from the voice's own state. Setters store their value first and touch
 * OpenAL only when a source exists, so a voice without one keeps its settings and Acquire can send
 * them later. Loudness flows from Attenuation through EffectiveGain to Apply, which sends gain and
 * direction only when they differ from the last values sent.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioVoice::AudioVoice() { Acquire(); }

// Does nothing for a voice that already has a device, so it may be called repeatedly.
void AudioVoice::BindToCurrentDevice() {
  if (!m_Device) Acquire();
}

void AudioVoice::Acquire() {
  m_Device = AudioDevice::Current();
  if (!m_Device) return;
  // Registration comes before the mixer check, so a voice on a device without a mixer is
  // registered yet has no source and is not Live.
  m_Device->Register(this);
  if (!m_Device->HasMixer()) return;
  // Clears any earlier error, so that the check below reports on alGenSources alone.
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return;
  m_Source = source;
  // Positions are relative to the listener, which lets Apply pass a plain direction; the zero
  // roll-off keeps OpenAL from adding its own distance attenuation.
  alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(m_Source, AL_ROLLOFF_FACTOR, 0.0f);
  alSourcef(m_Source, AL_MAX_GAIN, m_Device->MaxGain());
  alSourcef(m_Source, AL_PITCH, std::max(m_Pitch, 0.0001f));
  alSourcei(m_Source, AL_LOOPING, m_Loop ? AL_TRUE : AL_FALSE);
  if (m_Clip) alSourcei(m_Source, AL_BUFFER, ALint(m_Clip->BufferFor(m_Device->Serial())));
  // Neither value can match what Apply computes, as gains are not negative and directions have
  // unit length, so the first Apply sends both.
  m_SentGain = -1.0f;
  m_SentDirection = glm::vec3(0.0f);
  Apply();
}

AudioVoice::~AudioVoice() {
  if (!m_Device) return;
  m_Device->Unregister(this);
  if (m_Source) {
    alSourceStop(m_Source);
    // OpenAL refuses to delete a buffer that is still attached to a source, so it is taken off
    // before m_Clip is released.
    alSourcei(m_Source, AL_BUFFER, 0);
    alDeleteSources(1, &m_Source);
  }
}

bool AudioVoice::Live() const { return m_Source != 0; }

// Forgets the source and device without any OpenAL call or Unregister; the clip and settings stay
// for a later BindToCurrentDevice.
void AudioVoice::Detach() {
  m_Source = 0;
  m_Device = nullptr;
}

void AudioVoice::SetClip(AudioClipPtr clip) {
  if (clip == m_Clip) return;
  m_Clip = std::move(clip);
  if (!Live()) return;
  // OpenAL rejects a buffer change on a playing or paused source, so it is stopped first. The new
  // clip stays silent until Play.
  alSourceStop(m_Source);
  const unsigned buffer = m_Clip ? m_Clip->BufferFor(m_Device->Serial()) : 0;
  alSourcei(m_Source, AL_BUFFER, ALint(buffer));
}

void AudioVoice::SetVolume(float volume) {
  m_Volume = std::max(volume, 0.0f);
  Apply();
}

void AudioVoice::SetPitch(float pitch) {
  m_Pitch = pitch;
  // OpenAL cannot play backwards; a pitch of 0 holds the sound where it is.
  if (Live()) alSourcef(m_Source, AL_PITCH, std::max(pitch, 0.0001f));
}

void AudioVoice::SetLoop(bool loop) {
  m_Loop = loop;
  if (Live()) alSourcei(m_Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetOutputGroup(AudioMixerGroup* group) {
  m_Group = group;
  Apply();
}

void AudioVoice::Play() {
  if (!Live() || !m_Clip) return;
  ALint buffer = 0;
  alGetSourcei(m_Source, AL_BUFFER, &buffer);
  if (buffer == 0) alSourcei(m_Source, AL_BUFFER, ALint(m_Clip->BufferFor(m_Device->Serial())));
  // Without the rewind, alSourcePlay would resume a paused source instead of starting over. Apply
  // then runs before playback so the first samples have current gain and direction.
  alSourceRewind(m_Source);
  Apply();
  alSourcePlay(m_Source);
}

void AudioVoice::Stop() {
  if (Live()) alSourceStop(m_Source);
}

void AudioVoice::Pause() {
  if (Live() && IsPlaying()) alSourcePause(m_Source);
}

void AudioVoice::UnPause() {
  // The paused check matters: alSourcePlay on a playing source would restart it.
  if (Live() && IsPaused()) alSourcePlay(m_Source);
}

bool AudioVoice::IsPlaying() const {
  if (!Live()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

bool AudioVoice::IsPaused() const {
  if (!Live()) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
  return state == AL_PAUSED;
}

float AudioVoice::Time() const {
  if (!Live()) return 0.0f;
  float seconds = 0.0f;
  alGetSourcef(m_Source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioVoice::SetTime(float seconds) {
  if (Live()) alSourcef(m_Source, AL_SEC_OFFSET, std::max(seconds, 0.0f));
}

float AudioVoice::Attenuation() const {
  const float blend = std::clamp(m_Settings.spatialBlend, 0.0f, 1.0f);
  if (blend <= 0.0f) return 1.0f;
  const glm::vec3 listener = m_Device ? m_Device->ListenerPosition() : glm::vec3(0.0f);
  const float d = glm::length(m_Position - listener);
  const float minD = std::max(m_Settings.minDistance, 0.0f);
  const float maxD = std::max(m_Settings.maxDistance, minD);
  float att = 1.0f;
  switch (m_Settings.rolloffMode) {
    case AudioRolloffMode::Logarithmic: {
      const float near = std::max(minD, 0.001f);
      // With a minimum of 1 and a maximum of 500, distance 4 gives 1/4 = 0.25. Past the maximum
      // the gain stays at 1/500 rather than reaching zero.
      att = near / std::clamp(d, near, std::max(maxD, near));
      break;
    }
    case AudioRolloffMode::Linear:
      // From 1 to 5, distance 2 gives 1 - 1/4 = 0.75. Equal limits would divide by zero, so they
      // become a hard cut at the minimum.
      att = maxD > minD ? 1.0f - (std::clamp(d, minD, maxD) - minD) / (maxD - minD) : (d <= minD ? 1.0f : 0.0f);
      break;
    case AudioRolloffMode::Custom:
      att = m_Settings.customRolloff.Evaluate(maxD > 0.0f ? std::clamp(d / maxD, 0.0f, 1.0f) : 0.0f);
      break;
  }
  att = std::clamp(att, 0.0f, 1.0f);
  // Blends from no attenuation towards the full one: 0.25 at a blend of 0.5 gives 1 - 0.75 * 0.5 =
  // 0.625.
  return 1.0f + (att - 1.0f) * blend;
}

float AudioVoice::EffectiveGain() const {
  if (m_Settings.mute) return 0.0f;
  const float group = m_Group ? m_Group->ChainGain() : 1.0f;
  return m_Volume * group * Attenuation();
}

void AudioVoice::Apply() {
  if (!Live()) return;
  const float gain = std::min(EffectiveGain(), m_Device->MaxGain());
  if (gain != m_SentGain) {
    alSourcef(m_Source, AL_GAIN, gain);
    m_SentGain = gain;
  }
  // OpenAL looks down -Z; the world's +Z points away from the viewer.
  const float pan = std::clamp(m_Settings.panStereo, -1.0f, 1.0f);
  // Lies on a unit circle in front of the listener; a pan of 0.6 gives (0.6, 0, -0.8).
  const glm::vec3 flat(pan, 0.0f, -std::sqrt(1.0f - pan * pan));
  glm::vec3 dir = flat;
  const float blend = std::clamp(m_Settings.spatialBlend, 0.0f, 1.0f);
  if (blend > 0.0f) {
    const glm::vec3 r = m_Position - m_Device->ListenerPosition();
    const float len = glm::length(r);
    const glm::vec3 spatial = len > 1e-5f ? glm::vec3(r.x, r.y, -r.z) / len : flat;
    dir = flat * (1.0f - blend) + spatial * blend;
    const float dirLen = glm::length(dir);
    // Opposite directions can cancel, as (0, 0, -1) and (0, 0, 1) do at a blend of 0.5; the 2D
    // direction is used then.
    dir = dirLen > 1e-5f ? dir / dirLen : flat;
  }
  if (dir != m_SentDirection) {
    alSource3f(m_Source, AL_POSITION, dir.x, dir.y, dir.z);
    m_SentDirection = dir;
  }
}

}  // namespace Engine
