#pragma once
// A marker that, after a delay, gives way to the object it announces: the object pops in
// where the marker stood, with a small screen shake, and the marker is gone.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

namespace Vorlaine::Shooter::UI {

class SpawnWidget : public Engine::Component {
 public:
  Engine::ObjectTemplate m_PrefabToSpawn;
  float m_DelayBeforeSpawn = 2.5f;

  void Start() override;
  void Spawn();
};

}  // namespace Vorlaine::Shooter::UI
