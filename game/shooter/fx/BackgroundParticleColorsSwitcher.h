#pragma once
// Tints the two background particle layers with the palette's first and second colours at
// every change to INGAME.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/State.h"

namespace Vorlaine::Shooter {

class BackgroundParticleColorsSwitcher : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> m_PS_Background_1, m_PS_Background_2;

  void Start() override;
  void Behave(Core::State state);
};

}  // namespace Vorlaine::Shooter
