#pragma once
// The beam of an Ursin tail, from m_Born_1 (at the boss) to m_Born_2 (the tail's head),
// refreshed every frame: a straight main line, two lines that jitter about it, and a thin box
// collider along it that hurts the ship. The beam object's up axis points along the beam.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class BoxCollider2D;
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class UrsinLaserBehaviour : public Engine::Component {
 public:
  static constexpr float COLLIDER_WIDTH = 0.2f;
  static constexpr float END_JITTER = 0.05f;
  static constexpr float MIDDLE_JITTER = 0.15f;
  static constexpr int VISUAL_POINTS = 4;

  Engine::Ref<Engine::LineRenderer> m_LineRenderer;
  Engine::Ref<Engine::LineRenderer> m_LineRenderer_Visual_1;
  Engine::Ref<Engine::LineRenderer> m_LineRenderer_Visual_2;
  Engine::Ref<Engine::BoxCollider2D> m_Collider;
  Engine::Ref<Engine::Transform> m_Born_1;
  Engine::Ref<Engine::Transform> m_Born_2;
  float m_DistanceBetweenBorn = 0;

  void Start() override;
  void Update() override;

 private:
  void Jitter(Engine::LineRenderer& line, const glm::vec3& from, const glm::vec3& to);
};

}  // namespace Vorlaine::Shooter
