#pragma once
// A clone of the copycat skill: it keeps a fixed world offset from the ship, turns with it,
// and gets its own fresh set of passive skills, triggered at once, which act where it is.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter {

class CopyCatBehaviour : public Engine::Component {
 public:
  glm::vec3 m_Offset{0};
  Engine::Ref<Engine::Transform> m_SkillParent;

  const glm::vec3& Offset() const { return m_Offset; }

  void Start() override;
  // After the ship has moved this frame (its dash is a tween), so the clone never lags.
  void LateUpdate() override;
};

}  // namespace Vorlaine::Shooter
