/*
 * Supplies the scene's output device, its one shared mixer and the fields an AudioManager is built
 * from.
 */
#include "game/module/audio/GameAudio.h"

#include "game/module/audio/SoundBank.h"

namespace Vorlaine::Module::Audio::GameAudio {

std::unique_ptr<Engine::AudioDevice> OpenDevice(bool headless) {
  return headless ? Engine::AudioDevice::OpenSilent() : Engine::AudioDevice::OpenDefault();
}

Engine::AudioMixer& Mixer() {
  static std::unique_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::CreateGameMixer();
  return *mixer;
}

AudioManager::Fields ManagerFields() {
  Engine::AudioMixer& mixer = Mixer();
  AudioManager::Fields f;
  // The manager keeps only a pointer; the table is a function-local static, so it stays valid
  // after this returns.
  f.audioEventFile = &SoundBank::Game();
  f.initialSourceCount = INITIAL_SOURCES;
  f.mainAudioMixer = mixer.FindGroup("Master");
  f.ambianceAudioMixer = mixer.FindGroup("Ambience");
  f.soundEffectAudioMixer = mixer.FindGroup("SoundEffect");
  return f;
}

}  // namespace Vorlaine::Module::Audio::GameAudio
