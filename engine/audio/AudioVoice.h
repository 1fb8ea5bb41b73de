#pragma once
// One playing voice: an OpenAL source with the settings a game's audio source exposes.
// Volume, routing and distance attenuation are combined here (OpenAL's own distance models
// are switched off) so that the roll-off modes and the spatial blend behave the same on
// every device; OpenAL only pans by direction.
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"

namespace Engine {

class AudioDevice;
class AudioMixerGroup;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Everything a preset copies from one source to another.
struct AudioVoiceSettings {
  bool mute = false;
  bool bypassEffects = false;
  bool bypassListenerEffects = false;
  bool bypassReverbZones = false;
  bool playOnAwake = true;
  int priority = 128;
  float panStereo = 0.0f;      // -1 left .. 1 right, for the 2D part of the sound
  float spatialBlend = 0.0f;   // 0 fully 2D .. 1 fully 3D
  float reverbZoneMix = 1.0f;
  float dopplerLevel = 1.0f;
  float spread = 0.0f;         // degrees
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  // Over distance / maxDistance.
  AnimationCurve customRolloff = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  // Kept for presets; OpenAL has no reverb zones or spread, and the blend is the value above.
  AnimationCurve reverbZoneMixCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
  AnimationCurve spatialBlendCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
  AnimationCurve spreadCurve = AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
};

class AudioVoice {
 public:
  // On the current device; with none the voice is inert and never plays.
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  void SetClip(AudioClipPtr clip);
  const AudioClipPtr& Clip() const { return m_Clip; }

  float Volume() const { return m_Volume; }
  void SetVolume(float volume);
  float Pitch() const { return m_Pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop);
  AudioMixerGroup* OutputGroup() const { return m_Group; }
  void SetOutputGroup(AudioMixerGroup* group);

  AudioVoiceSettings& Settings() { return m_Settings; }
  const AudioVoiceSettings& Settings() const { return m_Settings; }

  const glm::vec3& Position() const { return m_Position; }
  void SetPosition(const glm::vec3& position) { m_Position = position; }

  // Starts the clip from the beginning (also when paused).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // False when stopped, finished or paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

  // The gain sent to the device: volume, mute, mixer chain and distance attenuation.
  float EffectiveGain() const;
  // Distance attenuation alone, 0..1, blended by the spatial blend.
  float Attenuation() const;

  // Pushes gain and direction to the device; AudioDevice::Update calls it every frame.
  void Apply();

  // A voice made before any device was open takes a source from the current one.
  void BindToCurrentDevice();

 private:
  friend class AudioDevice;
  bool Live() const;
  void Detach();
  void Acquire();

  AudioDevice* m_Device = nullptr;
  unsigned m_Source = 0;
  AudioClipPtr m_Clip;
  float m_Volume = 1.0f;
  float m_Pitch = 1.0f;
  bool m_Loop = false;
  AudioMixerGroup* m_Group = nullptr;
  AudioVoiceSettings m_Settings;
  glm::vec3 m_Position{0.0f};
  float m_SentGain = -1.0f;
  glm::vec3 m_SentDirection{0.0f, 0.0f, 0.0f};
};

}  // namespace Engine
