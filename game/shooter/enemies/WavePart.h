#pragma once
// One part of a wave, at the place its content appears: it waits m_DelayBeforeLaunch
// seconds from the wave's creation, shows its apparition effect, waits m_DelayBeforeAppear
// seconds more and spawns its content there, as a root object of the scene, so the content
// outlives its wave. The timers run only during play: a pause freezes them.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Engine {
class ParticleSystem;
}

namespace Vorlaine::Shooter {

class WavePart : public Engine::Component {
 public:
  static constexpr float SPAWN_SHAKE_DURATION = 0.05f;
  static constexpr float SPAWN_SHAKE_STRENGTH = 0.7f;

  float m_DelayBeforeLaunch = 5;
  float m_DelayBeforeAppear = 5;
  Engine::ObjectTemplate m_WavePrefab;
  Engine::Ref<Engine::ParticleSystem> m_PS_Apparition;
  float m_Counter = 0;
  bool m_Initialize = false;
  bool m_Spawn = false;

  void Update() override;

 private:
  void Spawn();
};

}  // namespace Vorlaine::Shooter
