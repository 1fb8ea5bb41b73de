#pragma once
// The Eye's pupil: it looks towards the player ship while it follows, and drifts back to
// its rest place while the laser aims and fires.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class EyeBehaviour : public Engine::Component {
 public:
  static constexpr float RETURN_SPEED = 10;

  Engine::Ref<Engine::Transform> m_Pupil;
  Engine::Ref<Engine::SpriteRenderer> m_Renderer;
  Engine::Ref<Engine::Transform> m_Target;
  glm::vec2 m_DefaultLocalPosition{0};
  float m_Speed = 0.2f;
  bool m_Follow = true;

  Engine::SpriteRenderer* Renderer() const { return m_Renderer.Get(); }
  bool Follow() const { return m_Follow; }
  void SetFollow(bool follow) { m_Follow = follow; }

  void Start() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
