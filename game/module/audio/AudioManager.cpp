/*
 * Plays the game's sounds by event name. A play passes the enable, pause and cap checks, takes an
 * idle source from the 2D pool or the target object's own queue, enters the event's live queue and
 * is run by the coroutine _Play, which removes the entry and recycles the source at the end.
 * Stopping removes the entry first and hands the source to _StopSound, which fades and recycles
 * it. The live queues are the shared state behind caps, pausing, volume updates and IsPlaying. The
 * static calls go through Instance, which Awake sets.
 */
#include "game/module/audio/AudioManager.h"

#include <stdexcept>
#include <string>

#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioTransformLinker.h"

namespace Vorlaine::Module::Audio {

using Engine::AudioSource;
using Engine::Log::Error;
using Engine::Log::Info;
using Engine::Log::Warning;
using Engine::Ref;
using Engine::Transform;

static_assert(AudioEnumAttribute<AudioEvents>::value, "the game's event enumeration carries the marker");

namespace {

// A function-local static, so a reader can be installed before the manager exists and stays when
// it is replaced.
std::function<AudioManager::VolumeSettings()>& VolumeReader() {
  static std::function<AudioManager::VolumeSettings()> reader;
  return reader;
}

}  // namespace

void AudioManager::SetVolumeSettingsReader(std::function<VolumeSettings()> reader) {
  VolumeReader() = std::move(reader);
}

// An installed reader wins over the save record; with neither, the defaults of VolumeSettings
// apply.
AudioManager::VolumeSettings AudioManager::ReadVolumeSettings() {
  if (const auto& reader = VolumeReader()) return reader();
  if (Core::DataManager::Instance) {
    const Core::Data& data = Core::DataManager::Instance->Data();
    return {data.MusicVolume, data.EffectVolume};
  }
  return {};
}

// --- Creation ---

AudioManager::~AudioManager() {
  if (Instance == this) Instance = nullptr;
}

void AudioManager::Awake() {
  Instance = this;
  m_MainAudioEnumType = FindAudioEnumType();
  m_Fading.reserve(32);
  // The 2D pool lives on the manager's own object, which is how Recycle later tells these sources
  // from 3D ones.
  for (int i = 0; i < m_InitialSourceCount; ++i) m_AvailableSources.Enqueue(Ref<AudioSource>(NewSource(GetGameObject())));
  // The mixer's starting levels are kept so that VolumeOn and AmbienceVolumeOn have something to
  // go back to.
  if (m_MainAudioMixer) m_MainAudioMixer->Mixer().GetFloat(MAIN_AUDIO_MIXER_VOLUME, m_SavedMainMixerVolume);
  if (m_AmbianceAudioMixer)
    m_AmbianceAudioMixer->Mixer().GetFloat(AMBIENCE_AUDIO_MIXER_VOLUME, m_SavedAmbienceMixerVolume);
  Listen(Engine::Application::OnFocusChanged(), [](bool focused) { AudioPaused(!focused); });
}

void AudioManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

AudioSource& AudioManager::NewSource(Engine::GameObject& host) { return host.AddComponent<AudioSource>(); }

// Searches the modules in order and returns the first marked enumeration. The runner module counts
// only when the scene's name contains DEMO_RunnerTemplate; unmarked modules are passed over, so
// the game's AudioEvents is found in either case.
std::optional<AudioEnumType> AudioManager::FindAudioEnumType() {
  struct Module {
    std::string_view name;
    std::optional<AudioEnumType> marked;  // the first marked enumeration of the module
  };
  // Of the modules searched, only the game's own is part of this program.
  const Module modules[] = {
      {"Parlwick.Templates.Runner", std::nullopt},
      {"Vorlaine", AudioEnumType{"Vorlaine", "AudioEvents", Shooter2D::AUDIO_EVENTS_COUNT}},
      {"Parlwick.AudioManager.Demo", std::nullopt},
  };
  const bool runnerDemo = ActiveSceneName.find("DEMO_RunnerTemplate") != std::string::npos;
  for (const Module& m : modules) {
    if (m.name == "Parlwick.Templates.Runner" && !runnerDemo) continue;
    if (m.marked) return m.marked;
  }
  return std::nullopt;
}

// Only the presence of an enumeration is checked, not i itself: a number outside the list comes
// back as a value that ToString, and so Play, refuses with std::out_of_range.
std::optional<AudioEvents> AudioManager::IntToMainEnum(int i) {
  const bool found = Instance ? Instance->m_MainAudioEnumType.has_value() : FindAudioEnumType().has_value();
  if (!found) return std::nullopt;
  return static_cast<AudioEvents>(i);
}

// --- Lookups ---

const AudioData* AudioManager::FindData(std::string_view eventName) const {
  return m_AudioEventFile ? m_AudioEventFile->Find(eventName) : nullptr;
}

const std::string* AudioManager::TableKey(std::string_view eventName) const {
  return m_AudioEventFile ? m_AudioEventFile->Key(eventName) : nullptr;
}

AudioManager::LiveQueue* AudioManager::Live(std::string_view eventName) {
  auto it = m_BeingPlayedSourcesData.find(eventName);
  return it == m_BeingPlayedSourcesData.end() ? nullptr : &it->second;
}

size_t AudioManager::LiveCount(std::string_view eventName) const {
  auto it = m_BeingPlayedSourcesData.find(eventName);
  return it == m_BeingPlayedSourcesData.end() ? 0 : it->second.Count();
}

const AudioManager::AutoPitchData* AudioManager::AutoPitchInfo(std::string_view eventName) const {
  auto it = m_AutoPitchInfo.find(eventName);
  return it == m_AutoPitchInfo.end() ? nullptr : &it->second;
}

// An event without a record counts as a sound effect, so volume, pausing and stopping by type
// treat it as one.
SoundType AudioManager::GetSoundType(std::string_view eventName) const {
  const AudioData* d = FindData(eventName);
  return d ? d->SoundType : SoundType::SoundEffect;
}

bool AudioManager::HasSameSoundType(std::string_view eventName, SoundType soundType) const {
  return GetSoundType(eventName) == soundType;
}

// A percentage: callers multiply by it and divide by 100. Every type but Ambience follows the
// effect volume.
float AudioManager::SettingFor(std::string_view eventName) const {
  const VolumeSettings v = ReadVolumeSettings();
  return float(GetSoundType(eventName) == SoundType::Ambience ? v.MusicVolume : v.EffectVolume);
}

// --- Playing ---

AudioSource* AudioManager::Play(AudioEvents e, bool loop, std::optional<float> pitch, std::optional<float> customVolume,
                                float timeToFadeIn, float delay) {
  // Converted before Instance is looked at, so a value outside the list throws even when there is
  // no manager.
  const std::string_view name = Shooter2D::ToString(e);
  return Instance ? Instance->_PlayEvent(name, loop, pitch, customVolume, timeToFadeIn, delay, nullptr) : nullptr;
}

AudioSource* AudioManager::Play(AudioEvents e, Transform* sourcePos, bool loop, std::optional<float> pitch,
                                std::optional<float> customVolume, float timeToFadeIn, float delay) {
  const std::string_view name = Shooter2D::ToString(e);
  if (!Instance) return nullptr;
  if (!sourcePos) {
    Error("AudioManager", "Trying to start a 3D sound on a null transform");
    return nullptr;
  }
  return Instance->_PlayEvent(name, loop, pitch, customVolume, timeToFadeIn, delay, sourcePos);
}

// The explicit pitch 1 replaces the record's Pitch; automatic pitch still applies on top of it.
void AudioManager::PlayEvent(std::string_view eventName) { _PlayEvent(eventName, false, 1.0f, std::nullopt, 0.0f, 0.0f); }

// The cap is compared with the live queue, so delayed, paused and looping plays take up a place,
// while sounds already fading out do not. With a cap of 3, the fourth simultaneous play is
// refused.
bool AudioManager::CanPlaySound(std::string_view audioEvent) const {
  const AudioData* d = FindData(audioEvent);
  const SoundType type = d ? d->SoundType : SoundType::SoundEffect;
  const int32_t cap = d ? d->MaxSoundCount : 0;
  if (type == SoundType::SoundEffect && (!m_SoundEffectAudioActive || m_SoundEffectAudioPaused)) return false;
  if (type == SoundType::Ambience && (!m_AmbienceAudioActive || m_AmbienceAudioPaused)) return false;
  if (cap == 0) return true;
  auto it = m_BeingPlayedSourcesData.find(audioEvent);
  if (it == m_BeingPlayedSourcesData.end()) return true;
  return it->second.Count() < size_t(cap);
}

// Returns the source that will play, possibly still waiting out its delay, or null when the play
// is refused. The refusals come before a source is taken, so a refused play leaves the pool as it
// was.
AudioSource* AudioManager::_PlayEvent(std::string_view eventName, bool loop, std::optional<float> pitch,
                                      std::optional<float> customVolume, float timeToFadeIn, float delay,
                                      Transform* customSource) {
  if (!m_AudioActive || m_AudioPaused) return nullptr;
  if (customSource && !customSource->GetGameObject().ActiveInHierarchy()) {
    Warning("AudioManager", "A sound was requested on the inactive object '{}': no sound will be played",
            customSource->GetGameObject().Name());
    return nullptr;
  }
  if (eventName == NONE_SOUND_ENUM || !CanPlaySound(eventName)) return nullptr;

  const AudioData* data = FindData(eventName);
  if (!data) {
    // Logs the unknown name; the record it returns has no clip.
    if (m_AudioEventFile) m_AudioEventFile->GetEvent(eventName);
    else Error("AudioEvents", "Trying to get an unknown audio event with name {}", eventName);
    return nullptr;
  }
  if (data->Clip) Warning("AudioManager", "Use of the Clip field is deprecated. Consider using the Clips array instead");
  const float targetVolume = customVolume.value_or(data->Volume);
  if (data->Clips.empty() && !data->Clip) return nullptr;
  // The coroutine outlives this call, so it gets the table's string and not the caller's view.
  const std::string* key = TableKey(eventName);

  if (!customSource && m_AvailableSources.Empty()) {
    Warning("AudioManager",
            "Not enough sources available! Consider increasing the number of initial sources with: "
            "\"m_InitialSourceCount\"");
    m_AvailableSources.Enqueue(Ref<AudioSource>(NewSource(GetGameObject())));
  }
  if (customSource && !m_BeingPlayedTransformSourcesData.contains(customSource))
    m_BeingPlayedTransformSourcesData.emplace(customSource, SourceQueue(2));
  LiveQueue* live = Live(eventName);
  if (!live) live = &m_BeingPlayedSourcesData.emplace(*key, LiveQueue(4)).first->second;

  AudioSource* source = nullptr;
  if (customSource) {
    CheckAudioTransformLinker(*customSource);
    source = &CheckAvailableAudioSource(*customSource);
    // A reused source still carries the settings of its last play, so the preset is applied each
    // time.
    SetAudioSourcePreset(*source, data->Preset3D);
  } else {
    while (!source && !m_AvailableSources.Empty()) source = m_AvailableSources.Dequeue().Get();
    if (!source) source = &NewSource(GetGameObject());
  }

  // A 2D loop replaces the earlier plays of its event, which fade out while it starts. This has to
  // come before the new entry is queued, or the loop would stop itself. An event at its cap has
  // been refused in CanPlaySound already, so this makes no room for it.
  if (!customSource && loop) _StopEvent(eventName, TIME_TO_FADE_OUT);

  Engine::AudioMixerGroup* group = nullptr;
  if (data->SoundType == SoundType::Ambience) group = m_AmbianceAudioMixer;
  else if (data->SoundType == SoundType::SoundEffect) group = m_SoundEffectAudioMixer;

  float p = pitch.value_or(data->Pitch);
  // Plays that follow each other within PitchResetDelay climb from the last pitch. After a play at
  // 1.0, with an increment of 0.25 and a maximum of 1.5, the next ones get 1.25, 1.5 and 1.5
  // again. A longer gap starts over from the requested pitch or the record's.
  if (data->AutoPitchEnabled) {
    const double now = Engine::Time::GameTime();
    auto it = m_AutoPitchInfo.find(eventName);
    if (it == m_AutoPitchInfo.end()) it = m_AutoPitchInfo.emplace(*key, AutoPitchData{p, now}).first;
    AutoPitchData& ramp = it->second;
    if (now - ramp.Timestamp <= double(data->PitchResetDelay))
      p = ramp.CurrentPitch + data->PitchIncrement < data->MaxPitch ? ramp.CurrentPitch + data->PitchIncrement
                                                                     : data->MaxPitch;
    ramp = {p, now};
  }

  // Queued before the routine starts: a play that ends at once must find its own entry.
  const Ref<AudioSource> ref(source);
  live->Enqueue({ref, {}});
  const Engine::Coroutine routine = StartCoroutine(
      _Play(data, ref, key, targetVolume, loop, p, timeToFadeIn, delay, Ref<Transform>(customSource), group));
  // Searched from the back, where the new entry is. If the routine has already finished, it has
  // removed its entry and there is nothing to fill in. StopSoundData needs this handle to cancel
  // the play.
  for (size_t i = live->Count(); i-- > 0;) {
    if (live->At(i).Source == ref) {
      live->At(i).Routine = routine;
      break;
    }
  }
  return source;
}

// Runs one play from its delay to its end. Source and transform are held as Ref, since either can
// disappear between frames, and the source is tested again after each wait. data and eventName
// point into the sound table, which has to keep the entry until the routine is over.
Engine::Routine AudioManager::_Play(const AudioData* data, Ref<AudioSource> s, const std::string* eventName,
                                    float targetVolume, bool loop, float pitch, float timeToFadeIn, float delay,
                                    Ref<Transform> customSource, Engine::AudioMixerGroup* mixerGroup) {
  if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
  if (AudioSource* src = s.Get()) {
    src->SetClip(ChooseRandomClip(*data, *eventName));
    // Silent until the fade or the final level below sets it; without a fade both happen in the
    // same frame, since nothing is awaited in between.
    src->SetVolume(0.0f);
    src->SetPitch(pitch);
    src->SetLoop(loop);
    src->SetOutputAudioMixerGroup(mixerGroup);
    src->Stop();
    src->Play();
    // A sound whose delay ran out during a pause waits for the unpause like the others.
    const bool typePaused = data->SoundType == SoundType::Ambience ? m_AmbienceAudioPaused : m_SoundEffectAudioPaused;
    if (m_AudioPaused || typePaused) src->Pause();
  }
  if (timeToFadeIn > 0.0f) {
    float clock = 0.0f;
    while (clock < timeToFadeIn && s) {
      s->SetVolume(clock * targetVolume / timeToFadeIn);
      clock += Engine::Time::DeltaTime();
      co_await Engine::NextFrame();
    }
  }
  // A target volume of 0.8 with a setting of 50 gives 0.4.
  if (s) s->SetVolume(targetVolume * SettingFor(*eventName) / 100.0f);
  // A loop has no end of its own: its entry stays in the live queue until a stop removes it.
  if (loop) co_return;
  // A paused sound has not finished: it keeps its place until it plays out.
  while (s && (s->IsPlaying() || s->IsPaused())) co_await Engine::NextFrame();
  if (LiveQueue* live = Live(*eventName)) live->RemoveFirst([&](const SoundData& d) { return d.Source == s; });
  if (AudioSource* src = s.Get()) {
    // A 2D play has no customSource either, so the host is compared too: only a source outside the
    // manager's object whose transform is gone is left out of the queues.
    if (!customSource && &src->GetGameObject() != &GetGameObject()) co_return;  // host gone with its transform
    Recycle(*src, false);
  }
}

Engine::AudioClipPtr AudioManager::ChooseRandomClip(const AudioData& clips, std::string_view eventName) const {
  // The deprecated single clip counts as one more candidate after the list.
  const int count = int(clips.Clips.size()) + (clips.Clip ? 1 : 0);
  // A single candidate is taken without drawing a random number. With two entries in Clips and a
  // Clip, count is 3 and index 2, past the list, stands for the Clip.
  const int index = count > 1 ? Engine::Random::Range(0, count) : 0;
  Engine::AudioClipPtr clip = size_t(index) < clips.Clips.size() ? clips.Clips[size_t(index)] : clips.Clip;
  if (!clip) Error("Sound", "Null AudioClip reference in {} clips: Element {}", eventName, index);
  return clip;
}

void AudioManager::Recycle(AudioSource& source, bool) {
  // Back where it lives: the manager's own sources are the 2D pool, any other object's are
  // that object's idle queue (so a 3D source never turns up in a 2D play).
  if (&source.GetGameObject() == &GetGameObject()) {
    m_AvailableSources.Enqueue(Ref<AudioSource>(source));
    return;
  }
  Transform* host = &source.GetTransform();
  auto it = m_BeingPlayedTransformSourcesData.find(host);
  if (it == m_BeingPlayedTransformSourcesData.end()) it = m_BeingPlayedTransformSourcesData.emplace(host, SourceQueue(2)).first;
  it->second.Enqueue(Ref<AudioSource>(source));
}

void AudioManager::CheckAudioTransformLinker(Transform& targetTrans) {
  Engine::GameObject& o = targetTrans.GetGameObject();
  if (!o.GetComponent<AudioTransformLinker>()) o.AddComponent<AudioTransformLinker>();
}

AudioSource& AudioManager::CheckAvailableAudioSource(Transform& parent) {
  auto it = m_BeingPlayedTransformSourcesData.find(&parent);
  if (it != m_BeingPlayedTransformSourcesData.end()) {
    // References to sources that no longer exist are dropped on the way to the first usable one.
    while (!it->second.Empty())
      if (AudioSource* s = it->second.Dequeue().Get()) return *s;
  }
  return NewSource(parent.GetGameObject());
}

// --- 3D presets ---

void AudioManager::SetAudioSourcePreset(AudioSource& source, const Engine::ObjectTemplate& preset) {
  if (!preset) {
    ApplyBasePreset(source);
    return;
  }
  // A preset is built once, on an inactive child, and read from there.
  auto it = m_Presets.find(preset.Name());
  // Built again when the holder has been destroyed. Holders are cached by name, so templates
  // sharing a name share the first one built.
  if (it == m_Presets.end() || !it->second) {
    Engine::GameObject& holder = GetScene().CreateObject("Preset " + preset.Name(), &GetTransform());
    holder.SetActive(false);
    preset.Build(holder);
    it = m_Presets.insert_or_assign(preset.Name(), Ref<Engine::GameObject>(holder)).first;
  }
  if (const AudioSource* from = it->second->GetComponent<AudioSource>()) {
    CopyAudioSource(*from, source);
  } else {
    ApplyBasePreset(source);
    Warning("Sound", "No AudioSource found in preset: {}", preset.Name());
  }
}

// Sets up a fully spatial source without Doppler shift. The values are written out one by one
// because a reused source may still hold another preset's.
void AudioManager::ApplyBasePreset(AudioSource& source) {
  source.SetMute(false);
  source.SetBypassEffects(false);
  source.SetBypassListenerEffects(false);
  source.SetBypassReverbZones(false);
  source.SetPlayOnAwake(false);
  source.SetPriority(128);
  source.SetPanStereo(0.0f);
  source.SetSpatialBlend(1.0f);
  source.SetReverbZoneMix(1.0f);
  source.SetDopplerLevel(0.0f);
  source.SetSpread(0.0f);
  source.SetRolloffMode(Engine::AudioRolloffMode::Custom);
  source.SetMinDistance(0.0f);
  source.SetMaxDistance(PRESET_AUDIO_SOURCE_MAX_DISTANCE);
}

// Clip, volume, pitch, loop and mixer group are not copied, as _Play sets them for each play.
// PlayOnAwake is forced off whatever the preset says, so the source waits for _Play.
void AudioManager::CopyAudioSource(const AudioSource& copySource, AudioSource& pasteSource) {
  using Engine::AudioSourceCurveType;
  pasteSource.SetMute(copySource.Mute());
  pasteSource.SetBypassEffects(copySource.BypassEffects());
  pasteSource.SetBypassListenerEffects(copySource.BypassListenerEffects());
  pasteSource.SetBypassReverbZones(copySource.BypassReverbZones());
  pasteSource.SetPlayOnAwake(false);
  pasteSource.SetPriority(copySource.Priority());
  pasteSource.SetPanStereo(copySource.PanStereo());
  pasteSource.SetSpatialBlend(copySource.SpatialBlend());
  pasteSource.SetReverbZoneMix(copySource.ReverbZoneMix());
  pasteSource.SetDopplerLevel(copySource.DopplerLevel());
  pasteSource.SetSpread(copySource.Spread());
  pasteSource.SetRolloffMode(copySource.RolloffMode());
  for (AudioSourceCurveType type : {AudioSourceCurveType::CustomRolloff, AudioSourceCurveType::ReverbZoneMix,
                                    AudioSourceCurveType::SpatialBlend, AudioSourceCurveType::Spread})
    pasteSource.SetCustomCurve(type, copySource.GetCustomCurve(type));
  pasteSource.SetMinDistance(copySource.MinDistance());
  pasteSource.SetMaxDistance(copySource.MaxDistance());
}

// --- Stopping ---

void AudioManager::Stop(AudioEvents e, float timeToFadeOut) {
  const std::string_view name = Shooter2D::ToString(e);
  if (Instance) Instance->Stop(name, timeToFadeOut);
}

void AudioManager::Stop(AudioEvents e, AudioSource* customSource, float timeToFadeOut) {
  const std::string_view name = Shooter2D::ToString(e);
  if (Instance) Instance->_StopEvent(name, customSource, timeToFadeOut);
}

void AudioManager::StopSoundsOnTransform(Transform* targetTransform) {
  if (Instance) Instance->StopSoundsOnTransform(targetTransform, TIME_TO_FADE_OUT, false);
}

void AudioManager::StopSoundsType(SoundType soundType, float timeToFadeOut) {
  if (Instance) Instance->StopSoundType(soundType, timeToFadeOut);
}

void AudioManager::StopEvent(std::string_view eventName) { Stop(eventName, TIME_TO_FADE_OUT); }

void AudioManager::Stop(std::string_view eventName, float timeToFadeOut) { _StopEvent(eventName, timeToFadeOut); }

// Entries leave the queue before their fade begins, so the event stops counting as playing, and
// its cap is free again, while it is still audible.
void AudioManager::_StopEvent(std::string_view eventName, float timeToFadeOut) {
  LiveQueue* live = Live(eventName);
  if (!live) return;
  while (!live->Empty()) StopSoundData(live->Dequeue(), false, timeToFadeOut);
}

void AudioManager::_StopEvent(std::string_view eventName, AudioSource* customSource, float timeToFadeOut) {
  LiveQueue* live = Live(eventName);
  if (!customSource || !live) return;
  // The count is fixed at the start, so each entry is looked at once. Those kept go to the back
  // and end up in their old order: stopping B in A, B, C goes through B C A and C A to A C.
  for (size_t n = live->Count(); n > 0; --n) {
    SoundData entry = live->Dequeue();
    if (entry.Source == customSource) StopSoundData(entry, true, timeToFadeOut);
    else live->Enqueue(entry);
  }
}

void AudioManager::StopSoundsOnTransform(Transform* targetTransform, float timeToFadeOut, bool stopForEver) {
  if (!targetTransform) return;
  for (auto& [name, live] : m_BeingPlayedSourcesData) {
    for (size_t n = live.Count(); n > 0; --n) {
      SoundData entry = live.Dequeue();
      AudioSource* s = entry.Source.Get();
      if (!s) continue;  // its object is gone already
      if (&s->GetTransform() == targetTransform) StopSoundData(entry, true, timeToFadeOut, stopForEver);
      else live.Enqueue(entry);
    }
  }
}

void AudioManager::StopSoundType(SoundType soundType, float timeToFadeOut) {
  for (auto& [name, live] : m_BeingPlayedSourcesData)
    if (!live.Empty() && HasSameSoundType(name, soundType)) _StopEvent(name, timeToFadeOut);
}

// The play's routine is cancelled first; otherwise it could start the sound after its delay, keep
// raising the volume against the fade-out, or recycle the source a second time.
void AudioManager::StopSoundData(SoundData data, bool customSource, float timeToFadeOut, bool stopForEver) {
  if (data.Routine) StopCoroutine(data.Routine);
  if (data.Source) StartCoroutine(_StopSound(data.Source, timeToFadeOut, customSource, stopForEver));
}

Engine::Routine AudioManager::_StopSound(Ref<AudioSource> s, float timeToFadeOut, bool useCustomSource,
                                         bool stopForEver) {
  if (timeToFadeOut > 0.0f && s) {
    // Fading sources have left the live queues, so this list is how PauseAllSounds still reaches
    // them.
    m_Fading.push_back(s);
    float clock = timeToFadeOut;
    const float base = s->Volume();
    while (clock > 0.0f && s) {
      // From a base of 0.8 over 0.5 s, the volume with 0.25 s left is 0.4.
      s->SetVolume(clock * base / timeToFadeOut);
      clock -= Engine::Time::DeltaTime();
      co_await Engine::NextFrame();
    }
    std::erase(m_Fading, s);
  }
  AudioSource* src = s.Get();
  if (!src) co_return;
  src->SetVolume(0.0f);
  src->Stop();
  // Recycled only now, after the fade, so a new play can't take a source that is still sounding.
  if (!stopForEver) Recycle(*src, useCustomSource);
}

void AudioManager::OnDestroyTransform(Transform* destroyedTransform) {
  // The idle queue is dropped first, and stopForEver keeps Recycle from creating one again under a
  // transform about to disappear. Without a fade the stop doesn't wait for later frames.
  m_BeingPlayedTransformSourcesData.erase(destroyedTransform);
  StopSoundsOnTransform(destroyedTransform, 0.0f, true);
}

// --- Enabling and volume ---

void AudioManager::SetAudioEnabled(bool enabled) {
  AudioManager* m = Instance;
  if (!m || m->m_AudioActive == enabled) return;
  // Set first, so that _PlayEvent refuses new plays from here on. Switching on only clears the way
  // for new plays; stopped sounds don't come back.
  m->m_AudioActive = enabled;
  if (enabled) return;
  for (auto& [transform, idle] : m->m_BeingPlayedTransformSourcesData)
    m->StopSoundsOnTransform(transform, TIME_TO_FADE_OUT);
  for (auto& [name, live] : m->m_BeingPlayedSourcesData) m->Stop(name, TIME_TO_FADE_OUT);
  // Emptied rather than erased: the queues keep their storage for the next plays.
  for (auto& [name, live] : m->m_BeingPlayedSourcesData) live.Clear();
}

void AudioManager::SetAudioEnabled(bool enabled, SoundType soundType) {
  AudioManager* m = Instance;
  // While audio as a whole is off, a change for one type is ignored and not remembered.
  if (!m || !m->m_AudioActive) return;
  if (soundType == SoundType::Ambience) {
    if (m->m_AmbienceAudioActive == enabled) return;
    m->m_AmbienceAudioActive = enabled;
  } else if (soundType == SoundType::SoundEffect) {
    if (m->m_SoundEffectAudioActive == enabled) return;
    m->m_SoundEffectAudioActive = enabled;
  }
  if (!enabled) StopSoundsType(soundType, TIME_TO_FADE_OUT);
}

void AudioManager::_SetVolume(float value) {
  if (m_MainAudioMixer) m_MainAudioMixer->Mixer().SetFloat(MAIN_AUDIO_MIXER_VOLUME, value);
}

void AudioManager::SetVolume(float value) {
  if (!Instance) return;
  // Linear in decibels: 0 gives -80, 0.8 gives 0 and 1 gives 20. The value isn't clamped.
  const float db = value * 100.0f - 80.0f;
  Instance->_SetVolume(db);
  // VolumeOff leaves this level alone, so VolumeOn can bring it back.
  Instance->m_SavedMainMixerVolume = db;
}

void AudioManager::VolumeOn() {
  if (Instance) Instance->_SetVolume(Instance->m_SavedMainMixerVolume);
}

void AudioManager::VolumeOff() {
  if (Instance) Instance->_SetVolume(-80.0f);
}

void AudioManager::AmbienceVolumeOn() {
  if (Instance && Instance->m_AmbianceAudioMixer)
    Instance->m_AmbianceAudioMixer->Mixer().SetFloat(AMBIENCE_AUDIO_MIXER_VOLUME, Instance->m_SavedAmbienceMixerVolume);
}

void AudioManager::AmbienceVolumeOff() {
  if (Instance && Instance->m_AmbianceAudioMixer)
    Instance->m_AmbianceAudioMixer->Mixer().SetFloat(AMBIENCE_AUDIO_MIXER_VOLUME, -80.0f);
}

// Applies changed volume settings to sounds that are already playing; sources fading out aren't in
// the queues and keep their ramp.
void AudioManager::UpdateVolume() {
  for (auto& [name, live] : m_BeingPlayedSourcesData) UpdateSound(name);
}

void AudioManager::UpdateSound(std::string_view eventName) {
  LiveQueue* live = Live(eventName);
  if (!live) return;
  const AudioData* data = FindData(eventName);
  // A record volume of 0.5 with a setting of 80 gives 0.4; an event without a record counts as 1.
  const float volume = (data ? data->Volume : 1.0f) * SettingFor(eventName) / 100.0f;
  for (size_t i = 0; i < live->Count(); ++i)
    if (AudioSource* s = live->At(i).Source.Get()) s->SetVolume(volume);
}

// --- Pausing ---

void AudioManager::AudioPaused(bool pause) {
  if (!Instance) return;
  Info("AudioManager", "Setting pause to {}", pause ? "True" : "False");
  Instance->PauseAllSounds(pause);
}

void AudioManager::PauseAllSounds(bool pause) {
  if (m_AudioPaused == pause) return;
  // The type flags follow the overall one, so resuming everything also ends an earlier pause of a
  // single type.
  m_AudioPaused = m_SoundEffectAudioPaused = m_AmbienceAudioPaused = pause;
  // Forced, because m_AudioPaused is already true when pausing and PauseSound would otherwise turn
  // back.
  for (auto& [name, live] : m_BeingPlayedSourcesData) PauseSound(name, pause, true);
  for (const Ref<AudioSource>& s : m_Fading) PauseSource(s.Get(), pause, true);
}

void AudioManager::PauseSoundsType(SoundType soundType, bool pause) {
  if (m_AudioPaused) return;
  if (soundType == SoundType::Ambience) {
    if (m_AmbienceAudioPaused == pause) return;
    m_AmbienceAudioPaused = pause;
  } else if (soundType == SoundType::SoundEffect) {
    if (m_SoundEffectAudioPaused == pause) return;
    m_SoundEffectAudioPaused = pause;
  }
  // The flag set above also refuses new plays of the type, in CanPlaySound; this handles those
  // already live.
  for (auto& [name, live] : m_BeingPlayedSourcesData)
    if (HasSameSoundType(name, soundType)) PauseSound(name, pause);
}

void AudioManager::PauseSound(std::string_view eventName, bool pause, bool forcePause) {
  if (m_AudioPaused && !forcePause) return;
  LiveQueue* live = Live(eventName);
  if (!live) return;
  for (size_t i = 0; i < live->Count(); ++i) PauseSource(live->At(i).Source.Get(), pause, forcePause);
}

void AudioManager::PauseSource(AudioSource* source, bool pause, bool forcePause) {
  if ((m_AudioPaused && !forcePause) || !source) return;
  if (pause) source->Pause();
  else source->UnPause();
}

// Reaches only the plays live now and sets no flag, so a later play of the event starts as usual.
void AudioManager::Pause(AudioEvents e) {
  const std::string_view name = Shooter2D::ToString(e);
  if (Instance) Instance->PauseSound(name, true);
}

void AudioManager::Unpause(AudioEvents e) {
  const std::string_view name = Shooter2D::ToString(e);
  if (Instance) Instance->PauseSound(name, false);
}

void AudioManager::Pause(AudioSource* customSource) {
  if (Instance) Instance->PauseSource(customSource, true);
}

void AudioManager::Unpause(AudioSource* customSource) {
  if (Instance) Instance->PauseSource(customSource, false);
}

void AudioManager::Pause(SoundType soundType) {
  if (Instance) Instance->PauseSoundsType(soundType, true);
}

void AudioManager::Unpause(SoundType soundType) {
  if (Instance) Instance->PauseSoundsType(soundType, false);
}

// --- Flags ---

namespace {
[[noreturn]] void BadSoundType(SoundType soundType) {
  throw std::out_of_range("soundType: " + std::to_string(static_cast<int32_t>(soundType)) + " is not a SoundType");
}
}  // namespace

bool AudioManager::IsAudioEnable() { return Instance && Instance->m_AudioActive; }

bool AudioManager::IsAudioEnable(SoundType soundType) {
  if (soundType != SoundType::Ambience && soundType != SoundType::SoundEffect) BadSoundType(soundType);
  if (!Instance) return false;
  return soundType == SoundType::Ambience ? Instance->m_AmbienceAudioActive : Instance->m_SoundEffectAudioActive;
}

bool AudioManager::IsAudioPause() { return Instance && Instance->m_AudioPaused; }

bool AudioManager::IsAudioPause(SoundType soundType) {
  if (soundType != SoundType::Ambience && soundType != SoundType::SoundEffect) BadSoundType(soundType);
  if (!Instance) return false;
  return soundType == SoundType::Ambience ? Instance->m_AmbienceAudioPaused : Instance->m_SoundEffectAudioPaused;
}

// True as well for a play that is delayed or paused, and false from the moment a stop begins, even
// while the sound fades out.
bool AudioManager::IsPlaying(AudioEvents e) {
  const std::string_view name = Shooter2D::ToString(e);
  return Instance && Instance->LiveCount(name) > 0;
}

}  // namespace Vorlaine::Module::Audio
