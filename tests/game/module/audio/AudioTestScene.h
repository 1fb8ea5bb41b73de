#pragma once
// A scene with an AudioManager playing through a loopback device whose mixed samples the
// test reads. Clips hold a constant 0.5, so a rendered sample is 0.5 times the gain.
#include <algorithm>
#include <cmath>
#include <memory>

#include "support/SceneFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/module/audio/AudioManager.h"

namespace AudioTest {

inline constexpr int RATE = 48000;
inline constexpr float LEVEL = 0.5f;

inline Engine::AudioClipPtr Clip(float seconds, float value = LEVEL) {
  return std::make_shared<Engine::AudioClip>("dc", std::vector<float>(size_t(seconds * RATE), value), RATE);
}

// Made before the scene and gone after it, so sources never outlive what they point at.
struct AudioResources {
  std::unique_ptr<Engine::AudioDevice> device = Engine::AudioDevice::OpenLoopback(RATE, 1);
  std::unique_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::CreateGameMixer();
  Vorlaine::Module::Audio::AudioEventsData table;
};

}  // namespace AudioTest

class AudioScene : protected AudioTest::AudioResources, public SceneFixture {
 protected:
  using AudioManager = Vorlaine::Module::Audio::AudioManager;
  using AudioData = Vorlaine::Module::Audio::AudioData;
  using SoundType = Vorlaine::Module::Audio::SoundType;
  using AudioEvents = Vorlaine::Shooter2D::AudioEvents;

  AudioScene() {
    AudioManager::SetVolumeSettingsReader([this] { return volumes; });
    Engine::Log::SetQuiet(true);
  }
  ~AudioScene() override {
    AudioManager::SetVolumeSettingsReader(nullptr);
    Engine::Log::SetQuiet(false);
  }

  void SetUp() override {
    ASSERT_NE(device, nullptr) << "OpenAL Soft's loopback device is needed";
    device->SetCapture(true);
  }

  // Adds (or replaces) an event with one clip; change the record through Edit.
  void Event(const char* name, float seconds, float volume = 1.0f, SoundType type = SoundType::SoundEffect) {
    AudioData d({AudioTest::Clip(seconds)}, volume, {});
    d.SoundType = type;
    table.Events().Set(name, d);
  }
  template <class F>
  void Edit(const char* name, F&& change) {
    AudioData d = table.Events()[name];
    change(d);
    table.Events().Set(name, d);
  }

  AudioManager& CreateManager(int initialSources = 4) {
    Engine::GameObject& o = scene.CreateObject("AudioManager");
    o.SetActive(false);
    AudioManager& m = o.AddComponent<AudioManager>();
    m.m_AudioEventFile = &table;
    m.m_InitialSourceCount = initialSources;
    m.m_MainAudioMixer = mixer->FindGroup("Master");
    m.m_AmbianceAudioMixer = mixer->FindGroup("Ambience");
    m.m_SoundEffectAudioMixer = mixer->FindGroup("SoundEffect");
    o.SetActive(true);
    return m;
  }

  // The level of the last sample mixed (OpenAL ramps a gain change over one frame).
  float Level() const { return device->Captured().empty() ? 0.0f : device->Captured().back(); }
  // Loudest sample since the capture was last cleared.
  float Peak() const {
    float p = 0;
    for (float s : device->Captured()) p = std::max(p, std::abs(s));
    return p;
  }
  void Fresh() { device->ClearCaptured(); }

  AudioManager::VolumeSettings volumes{100, 100};
};
