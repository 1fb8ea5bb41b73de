#pragma once
// All sound goes through the one AudioManager of the scene. Callers name a sound by its
// AudioEvents value; the manager looks the name up in the sound table and plays one of the
// event's clips on a pooled source: 2D sources live on the manager's own object, 3D sources
// on the caller's object. It keeps every live sound per event (oldest first) so it can cap
// instances, stop an event with a fade-out, pause, ramp the pitch of quick repeats and
// re-apply the player's volume settings. Most of the API is static and reaches Instance.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/module/audio/AudioEvents.h"
#include "game/module/audio/AudioEventsData.h"
#include "game/module/audio/RingQueue.h"

namespace Engine {
class AudioMixerGroup;
class Transform;
}  // namespace Engine

namespace Vorlaine::Module::Audio {

using Shooter2D::AudioEvents;

// Handle of an event enumeration carrying AudioEnumAttribute, and where it was found.
struct AudioEnumType {
  std::string_view module;
  std::string_view name;
  int count = 0;
  bool operator==(const AudioEnumType&) const = default;
};

class AudioManager : public Engine::Component {
 public:
  static inline AudioManager* Instance = nullptr;

  static constexpr float TIME_TO_FADE_IN = 0.0f;
  static constexpr float TIME_TO_FADE_OUT = 0.25f;
  static constexpr float DELAY = 0.0f;
  static constexpr std::string_view MAIN_AUDIO_MIXER_VOLUME = "MainVolume";
  static constexpr std::string_view AMBIENCE_AUDIO_MIXER_VOLUME = "AmbienceVolume";
  static constexpr std::string_view NONE_SOUND_ENUM = "None";
  static constexpr float PRESET_AUDIO_SOURCE_MAX_DISTANCE = 25.0f;

  struct SoundData {
    Engine::Ref<Engine::AudioSource> Source;
    Engine::Coroutine Routine;
  };
  struct AutoPitchData {
    float CurrentPitch = 1.0f;
    double Timestamp = 0.0;
  };

  // The player's volume settings, integers 0..100 used as percentages: MusicVolume and
  // EffectVolume of the save record, read each time they are needed (100 with no record).
  struct VolumeSettings {
    int MusicVolume = 100;
    int EffectVolume = 100;
  };
  // Replaces the save record as the source of the settings (null: back to the record).
  static void SetVolumeSettingsReader(std::function<VolumeSettings()> reader);
  static VolumeSettings ReadVolumeSettings();

  // Editor fields: set before the manager's object becomes active.
  const AudioEventsData* m_AudioEventFile = nullptr;
  int32_t m_InitialSourceCount = 4;
  Engine::AudioMixerGroup* m_MainAudioMixer = nullptr;
  Engine::AudioMixerGroup* m_AmbianceAudioMixer = nullptr;
  Engine::AudioMixerGroup* m_SoundEffectAudioMixer = nullptr;

  Engine::AudioMixerGroup* AmbianceAudioMixer() const { return m_AmbianceAudioMixer; }
  void SetAmbianceAudioMixer(Engine::AudioMixerGroup* group) { m_AmbianceAudioMixer = group; }

  // The active scene's name, for FindAudioEnumType's search order.
  static inline std::string ActiveSceneName = "Game";

  // The editor fields in one value, for building the manager on an active object.
  struct Fields {
    const AudioEventsData* audioEventFile = nullptr;
    int32_t initialSourceCount = 4;
    Engine::AudioMixerGroup* mainAudioMixer = nullptr;
    Engine::AudioMixerGroup* ambianceAudioMixer = nullptr;
    Engine::AudioMixerGroup* soundEffectAudioMixer = nullptr;
  };
  AudioManager() = default;
  explicit AudioManager(const Fields& fields)
      : m_AudioEventFile(fields.audioEventFile),
        m_InitialSourceCount(fields.initialSourceCount),
        m_MainAudioMixer(fields.mainAudioMixer),
        m_AmbianceAudioMixer(fields.ambianceAudioMixer),
        m_SoundEffectAudioMixer(fields.soundEffectAudioMixer) {}
  ~AudioManager() override;
  void Awake() override;
  void OnDestroy() override;

  // --- Static operations ---
  static Engine::AudioSource* Play(AudioEvents e, bool loop = false, std::optional<float> pitch = std::nullopt,
                                   std::optional<float> customVolume = std::nullopt, float timeToFadeIn = TIME_TO_FADE_IN,
                                   float delay = DELAY);
  static Engine::AudioSource* Play(AudioEvents e, Engine::Transform* sourcePos, bool loop = false,
                                   std::optional<float> pitch = std::nullopt,
                                   std::optional<float> customVolume = std::nullopt, float timeToFadeIn = TIME_TO_FADE_IN,
                                   float delay = DELAY);
  static void Stop(AudioEvents e, float timeToFadeOut = TIME_TO_FADE_OUT);
  static void Stop(AudioEvents e, Engine::AudioSource* customSource, float timeToFadeOut = TIME_TO_FADE_OUT);
  static void StopSoundsOnTransform(Engine::Transform* targetTransform);
  static void StopSoundsType(SoundType soundType, float timeToFadeOut = TIME_TO_FADE_OUT);
  static void SetAudioEnabled(bool enabled);
  static void SetAudioEnabled(bool enabled, SoundType soundType);
  static void SetVolume(float value);
  static void VolumeOn();
  static void VolumeOff();
  static void AmbienceVolumeOn();
  static void AmbienceVolumeOff();
  static void AudioPaused(bool pause);
  static void AudioPause() { AudioPaused(true); }
  static void AudioUnpause() { AudioPaused(false); }
  static void Pause(AudioEvents e);
  static void Unpause(AudioEvents e);
  static void Pause(Engine::AudioSource* customSource);
  static void Unpause(Engine::AudioSource* customSource);
  static void Pause(SoundType soundType);
  static void Unpause(SoundType soundType);
  static bool IsAudioEnable();
  static bool IsAudioEnable(SoundType soundType);
  static bool IsAudioPause();
  static bool IsAudioPause(SoundType soundType);
  static bool IsPlaying(AudioEvents e);
  static std::optional<AudioEvents> IntToMainEnum(int i);
  static std::optional<AudioEnumType> FindAudioEnumType();

  // --- Instance operations, for buttons and editor-bound events ---
  void PlayEvent(std::string_view eventName);
  void StopEvent(std::string_view eventName);
  void UpdateVolume();
  void OnDestroyTransform(Engine::Transform* destroyedTransform);

  // --- Internal operations (public for inspection by tests) ---
  Engine::AudioSource* _PlayEvent(std::string_view eventName, bool loop, std::optional<float> pitch = std::nullopt,
                                  std::optional<float> customVolume = std::nullopt, float timeToFadeIn = TIME_TO_FADE_IN,
                                  float delay = DELAY, Engine::Transform* customSource = nullptr);
  void Stop(std::string_view eventName, float timeToFadeOut = TIME_TO_FADE_OUT);
  void StopSoundsOnTransform(Engine::Transform* targetTransform, float timeToFadeOut, bool stopForEver = false);
  void StopSoundType(SoundType soundType, float timeToFadeOut = TIME_TO_FADE_OUT);
  void _StopEvent(std::string_view eventName, float timeToFadeOut = TIME_TO_FADE_OUT);
  void _StopEvent(std::string_view eventName, Engine::AudioSource* customSource, float timeToFadeOut);
  void StopSoundData(SoundData data, bool customSource, float timeToFadeOut, bool stopForEver = false);
  void PauseAllSounds(bool pause);
  void PauseSoundsType(SoundType soundType, bool pause);
  void PauseSound(std::string_view eventName, bool pause, bool forcePause = false);
  void PauseSource(Engine::AudioSource* source, bool pause, bool forcePause = false);
  bool CanPlaySound(std::string_view audioEvent) const;
  void SetAudioSourcePreset(Engine::AudioSource& source, const Engine::ObjectTemplate& preset);
  static void ApplyBasePreset(Engine::AudioSource& source);
  static void CopyAudioSource(const Engine::AudioSource& copySource, Engine::AudioSource& pasteSource);
  void CheckAudioTransformLinker(Engine::Transform& targetTrans);
  Engine::AudioSource& CheckAvailableAudioSource(Engine::Transform& parent);
  Engine::AudioClipPtr ChooseRandomClip(const AudioData& clips, std::string_view eventName) const;
  bool HasSameSoundType(std::string_view eventName, SoundType soundType) const;
  SoundType GetSoundType(std::string_view eventName) const;
  void UpdateSound(std::string_view eventName);
  void _SetVolume(float value);

  // State, for tests and the settings screens.
  size_t AvailableSourceCount() const { return m_AvailableSources.Count(); }
  size_t LiveCount(std::string_view eventName) const;
  const AutoPitchData* AutoPitchInfo(std::string_view eventName) const;
  float SavedMainMixerVolume() const { return m_SavedMainMixerVolume; }
  float SavedAmbienceMixerVolume() const { return m_SavedAmbienceMixerVolume; }

 private:
  using SourceQueue = RingQueue<Engine::Ref<Engine::AudioSource>>;
  using LiveQueue = RingQueue<SoundData>;

  Engine::Routine _Play(const AudioData* data, Engine::Ref<Engine::AudioSource> s, const std::string* eventName,
                        float targetVolume, bool loop, float pitch, float timeToFadeIn, float delay,
                        Engine::Ref<Engine::Transform> customSource, Engine::AudioMixerGroup* mixerGroup);
  Engine::Routine _StopSound(Engine::Ref<Engine::AudioSource> s, float timeToFadeOut, bool useCustomSource,
                             bool stopForEver);
  const AudioData* FindData(std::string_view eventName) const;
  const std::string* TableKey(std::string_view eventName) const;
  float SettingFor(std::string_view eventName) const;
  void Recycle(Engine::AudioSource& source, bool toOwnTransform);
  Engine::AudioSource& NewSource(Engine::GameObject& host);
  LiveQueue* Live(std::string_view eventName);

  std::optional<AudioEnumType> m_MainAudioEnumType;
  SourceQueue m_AvailableSources{8};
  std::map<std::string, LiveQueue, std::less<>> m_BeingPlayedSourcesData;
  std::map<Engine::Transform*, SourceQueue> m_BeingPlayedTransformSourcesData;
  std::map<std::string, AutoPitchData, std::less<>> m_AutoPitchInfo;
  // Sources fading out belong to no queue; a global pause still has to reach them.
  std::vector<Engine::Ref<Engine::AudioSource>> m_Fading;
  std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> m_Presets;

  bool m_AudioActive = true;
  bool m_SoundEffectAudioActive = true;
  bool m_AmbienceAudioActive = true;
  bool m_AudioPaused = false;
  bool m_SoundEffectAudioPaused = false;
  bool m_AmbienceAudioPaused = false;
  float m_SavedMainMixerVolume = 0.0f;
  float m_SavedAmbienceMixerVolume = 0.0f;
};

}  // namespace Vorlaine::Module::Audio
