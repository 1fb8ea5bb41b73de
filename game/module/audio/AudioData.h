#pragma once
// The settings of one sound event, as authored in the sound table.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ObjectTemplate.h"
#include "game/module/audio/SoundType.h"

namespace Vorlaine::Module::Audio {

struct AudioData {
  // Deprecated single clip; still played, with a warning.
  Engine::AudioClipPtr Clip;
  // One of these is picked at random per play.
  std::vector<Engine::AudioClipPtr> Clips;
  float Volume = 1.0f;
  // Holds an audio source whose settings 3D plays copy.
  Engine::ObjectTemplate Preset3D;
  Audio::SoundType SoundType = Audio::SoundType::SoundEffect;
  // Simultaneous instances at most; 0 = no cap.
  int32_t MaxSoundCount = 0;
  bool AutoPitchEnabled = false;
  float Pitch = 1.0f;
  float PitchIncrement = 1.0f;
  float PitchResetDelay = 2.0f;
  float MaxPitch = 3.0f;

  AudioData() = default;
  explicit AudioData(Engine::AudioClipPtr clip, std::vector<Engine::AudioClipPtr> clips = {})
      : Clip(std::move(clip)), Clips(std::move(clips)) {}
  AudioData(std::vector<Engine::AudioClipPtr> clips, float volume, Engine::ObjectTemplate preset3D)
      : Clips(std::move(clips)), Volume(volume), Preset3D(std::move(preset3D)) {}
};

}  // namespace Vorlaine::Module::Audio
