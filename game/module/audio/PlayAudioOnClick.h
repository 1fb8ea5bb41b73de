#pragma once
// Put on a button: each click plays its sound event (as a 2D sound, all defaults).
#include "engine/core/Component.h"
#include "game/module/audio/AudioEvents.h"

namespace Vorlaine::Shooter {

class PlayAudioOnClick : public Engine::Component {
 public:
  Shooter2D::AudioEvents m_AudioEvent = Shooter2D::AudioEvents::None;

  void Start() override;
};

}  // namespace Vorlaine::Shooter
