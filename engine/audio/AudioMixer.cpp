/*
 * Keeps a tree of volume groups and changes their decibel levels through exposed names. SetFloat
 * finds the group behind a name, stores the level and bumps a revision shared by all mixers.
 * ChainGain then multiplies the linear gains from a group up to its root.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine {

namespace {
constexpr float SILENCE_DB = -80.0f;
}

float DecibelToGain(float decibels) {
  if (decibels <= SILENCE_DB) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

// The cut-off 0.0001 is exactly -80 dB, so both directions agree on where silence starts.
float GainToDecibel(float gain) {
  if (gain <= 0.0001f) return SILENCE_DB;
  return 20.0f * std::log10(gain);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : m_Mixer(&mixer), m_Name(std::move(name)), m_Parent(parent) {}

float AudioMixerGroup::ChainGain() const {
  float gain = 1.0f;
  // Adding decibels equals multiplying gains: two groups at -20 dB give 0.1 * 0.1 = 0.01, which is
  // -40 dB. One silent group silences everything below it.
  for (const AudioMixerGroup* g = this; g; g = g->m_Parent) gain *= DecibelToGain(g->m_VolumeDb);
  return gain;
}

AudioMixer::AudioMixer(std::string name) : m_Name(std::move(name)) {}

std::unique_ptr<AudioMixer> AudioMixer::CreateGameMixer() {
  auto mixer = std::make_unique<AudioMixer>("Main");
  AudioMixerGroup& master = mixer->CreateGroup("Master");
  AudioMixerGroup& ambience = mixer->CreateGroup("Ambience", &master);
  mixer->CreateGroup("SoundEffect", &master);
  mixer->ExposeVolume(master, "MainVolume");
  mixer->ExposeVolume(ambience, "AmbienceVolume");
  return mixer;
}

AudioMixerGroup& AudioMixer::CreateGroup(std::string name, AudioMixerGroup* parent) {
  // Groups are held by pointer, so references handed out earlier stay valid when the vector grows.
  m_Groups.push_back(std::make_unique<AudioMixerGroup>(*this, std::move(name), parent));
  return *m_Groups.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  for (const auto& g : m_Groups)
    if (g->Name() == name) return g.get();
  return nullptr;
}

void AudioMixer::ExposeVolume(AudioMixerGroup& group, std::string parameter) {
  m_Exposed.push_back({std::move(parameter), &group});
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  for (auto& e : m_Exposed) {
    if (e.parameter != parameter) continue;
    // Setting the same level again leaves the revision alone, so gains are not recomputed for
    // nothing.
    if (e.group->m_VolumeDb != decibels) {
      e.group->m_VolumeDb = decibels;
      ++s_Revision;
    }
    return true;
  }
  return false;
}

// On an unknown name, decibels keeps the value the caller gave it.
bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  for (const auto& e : m_Exposed) {
    if (e.parameter != parameter) continue;
    decibels = e.group->m_VolumeDb;
    return true;
  }
  return false;
}

}  // namespace Engine
