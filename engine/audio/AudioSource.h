/*
 * Wraps one AudioVoice in a component: clip, volume, pitch, loop, group and transport calls go
 * straight to the voice, while the remaining properties are written into the voice's settings
 * struct. Those settings are plain stores; the voice turns the ones it uses into gain and
 * direction when its Apply next runs, normally once a frame. AudioSystem supplies the object's
 * position through Voice() just before that update, and only while the spatial blend is above
 * zero.
 */
#pragma once
// A sound player on a scene object. It follows its object's position (for 3D sounds), stops
// when the object is disabled, and plays its clip on enable when PlayOnAwake is set and a
// clip is there. Creating the first one in a scene adds the AudioSystem that mixes them.
#include "engine/audio/AudioVoice.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioMixerGroup;
class AudioSystem;

enum class AudioSourceCurveType { CustomRolloff, SpatialBlend, ReverbZoneMix, Spread };

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return m_Voice.Clip(); }
  void SetClip(AudioClipPtr clip) { m_Voice.SetClip(std::move(clip)); }
  float Volume() const { return m_Voice.Volume(); }
  void SetVolume(float volume) { m_Voice.SetVolume(volume); }
  float Pitch() const { return m_Voice.Pitch(); }
  void SetPitch(float pitch) { m_Voice.SetPitch(pitch); }
  bool Loop() const { return m_Voice.Loop(); }
  void SetLoop(bool loop) { m_Voice.SetLoop(loop); }
  AudioMixerGroup* OutputAudioMixerGroup() const { return m_Voice.OutputGroup(); }
  // The voice keeps this raw pointer and asks the group for its gain whenever it computes an
  // unmuted gain, so the group must stay alive until it is replaced or cleared. Null counts as a
  // group gain of 1.
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_Voice.SetOutputGroup(group); }

  bool Mute() const { return S().mute; }
  // Muting makes the gain 0 but does not stop playback, so the clip's time keeps running.
  void SetMute(bool v) { S().mute = v; }
  bool BypassEffects() const { return S().bypassEffects; }
  void SetBypassEffects(bool v) { S().bypassEffects = v; }
  bool BypassListenerEffects() const { return S().bypassListenerEffects; }
  void SetBypassListenerEffects(bool v) { S().bypassListenerEffects = v; }
  bool BypassReverbZones() const { return S().bypassReverbZones; }
  void SetBypassReverbZones(bool v) { S().bypassReverbZones = v; }
  bool PlayOnAwake() const { return S().playOnAwake; }
  void SetPlayOnAwake(bool v) { S().playOnAwake = v; }
  int Priority() const { return S().priority; }
  void SetPriority(int v) { S().priority = v; }
  float PanStereo() const { return S().panStereo; }
  void SetPanStereo(float v) { S().panStereo = v; }
  float SpatialBlend() const { return S().spatialBlend; }
  // Not clamped here: the voice limits it to 0..1 when it computes gain and direction.
  void SetSpatialBlend(float v) { S().spatialBlend = v; }
  float ReverbZoneMix() const { return S().reverbZoneMix; }
  void SetReverbZoneMix(float v) { S().reverbZoneMix = v; }
  float DopplerLevel() const { return S().dopplerLevel; }
  void SetDopplerLevel(float v) { S().dopplerLevel = v; }
  float Spread() const { return S().spread; }
  void SetSpread(float v) { S().spread = v; }
  AudioRolloffMode RolloffMode() const { return S().rolloffMode; }
  void SetRolloffMode(AudioRolloffMode v) { S().rolloffMode = v; }
  float MinDistance() const { return S().minDistance; }
  void SetMinDistance(float v) { S().minDistance = v; }
  float MaxDistance() const { return S().maxDistance; }
  // A maximum below the minimum distance is accepted; Attenuation raises it to the minimum while
  // computing.
  void SetMaxDistance(float v) { S().maxDistance = v; }
  const AnimationCurve& GetCustomCurve(AudioSourceCurveType type) const;
  void SetCustomCurve(AudioSourceCurveType type, const AnimationCurve& curve);

  void Play() { m_Voice.Play(); }
  void Stop() { m_Voice.Stop(); }
  void Pause() { m_Voice.Pause(); }
  void UnPause() { m_Voice.UnPause(); }
  // False when paused, as when stopped.
  bool IsPlaying() const { return m_Voice.IsPlaying(); }
  bool IsPaused() const { return m_Voice.IsPaused(); }
  float Time() const { return m_Voice.Time(); }
  void SetTime(float seconds) { m_Voice.SetTime(seconds); }

  AudioVoice& Voice() { return m_Voice; }
  const AudioVoice& Voice() const { return m_Voice; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Refers to the voice's own settings, not a copy, so a write through it is seen by the next
  // Apply.
  AudioVoiceSettings& S() { return m_Voice.Settings(); }
  const AudioVoiceSettings& S() const { return m_Voice.Settings(); }

  AudioVoice m_Voice;
  AudioSystem* m_System = nullptr;
};

}  // namespace Engine
