#pragma once
// The game's audio content for the scene: the synthesized sound table, the mixer with its
// "MainVolume" and "AmbienceVolume" parameters, and the output device.
//   auto device = GameAudio::OpenDevice(headless);        // before the scene is built
//   managers.AddComponent<AudioManager>(GameAudio::ManagerFields());
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Module::Audio::GameAudio {

// 2D sources the manager makes at start: a steady fire stream, hits, explosions, the
// interface and the music together.
inline constexpr int32_t INITIAL_SOURCES = 16;

// The sound device: the system's default one, or a silent one for a headless run (or when
// the machine has no sound device, with one log line).
std::unique_ptr<Engine::AudioDevice> OpenDevice(bool headless);
// One mixer for the whole game, made on first use.
Engine::AudioMixer& Mixer();
// The manager's editor fields with the game's table (synthesized on first use) and mixer.
AudioManager::Fields ManagerFields();

}  // namespace Vorlaine::Module::Audio::GameAudio
