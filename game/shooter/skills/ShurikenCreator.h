#pragma once
// The holder of a shuriken ring: the blades sit 3 units from it, and it follows its target
// and turns, carrying the ring round the ship. It goes, blades and all, when the overwhelm
// state ends or its target does.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter::Skills {

class ShurikenCreator : public Engine::Component {
 public:
  static constexpr float RADIUS = 1.5f * 2;

  Engine::ObjectTemplate m_ShurikenPrefab;
  Engine::Ref<Engine::Transform> m_Target;
  float m_RotationSpeed = 300;

  void Initialize(int shurikenToCreate, Engine::Transform& target);
  void DestroyEffect();

  void Awake() override;
  void Update() override;

 private:
  void Follow(Engine::Transform& target);
};

}  // namespace Vorlaine::Shooter::Skills
