#pragma once
// Mixer groups with exposed decibel parameters, as a sound designer sets them up: sources
// route into a group, groups route into their parent, and a group's level is a decibel value
// that code reaches by the name it was exposed under ("MainVolume", "AmbienceVolume").
// OpenAL has no buses, so a source's gain is its own volume times the linear gains of its
// group chain; AudioDevice re-applies that every frame a level changes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioMixer;

// 20 * log10 in both directions; -80 dB and below count as silence.
float DecibelToGain(float decibels);
float GainToDecibel(float gain);

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent);

  const std::string& Name() const { return m_Name; }
  AudioMixer& Mixer() const { return *m_Mixer; }
  AudioMixerGroup* Parent() const { return m_Parent; }
  float VolumeDecibels() const { return m_VolumeDb; }
  // The linear gain of this group and every group above it.
  float ChainGain() const;

 private:
  friend class AudioMixer;
  AudioMixer* m_Mixer;
  std::string m_Name;
  AudioMixerGroup* m_Parent;
  float m_VolumeDb = 0.0f;
};

class AudioMixer {
 public:
  explicit AudioMixer(std::string name);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // The game's mixer: "Master" (exposed as "MainVolume") with the children "Ambience"
  // (exposed as "AmbienceVolume") and "SoundEffect".
  static std::unique_ptr<AudioMixer> CreateGameMixer();

  const std::string& Name() const { return m_Name; }
  AudioMixerGroup& CreateGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name) const;
  // Makes the group's level reachable as `parameter`.
  void ExposeVolume(AudioMixerGroup& group, std::string parameter);

  // False when no parameter has that name.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // Bumped on every level change, so sources know when to recompute their gain.
  static uint64_t Revision() { return s_Revision; }

 private:
  struct Exposed {
    std::string parameter;
    AudioMixerGroup* group;
  };
  std::string m_Name;
  std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;
  std::vector<Exposed> m_Exposed;
  static inline uint64_t s_Revision = 1;
};

}  // namespace Engine
