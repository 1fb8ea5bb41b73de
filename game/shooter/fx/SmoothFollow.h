#pragma once
// Follows a target: along one axis at a capped speed, or on both axes with a critically
// damped spring while turning towards the target's rotation.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vorlaine::Shooter {

class SmoothFollow : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> target;
  float smoothPosition = 0.125f;
  float smoothRotation = 0.125f;
  glm::vec3 offset{0};
  bool OnlyY = false;
  bool OnlyX = false;
  glm::vec3 velocity{0};

  float SmoothPosition() const { return smoothPosition; }
  void SetSmoothPosition(float value) { smoothPosition = value; }
  float SmoothRotation() const { return smoothRotation; }
  void SetSmoothRotation(float value) { smoothRotation = value; }

  void SetTarget(Engine::Transform& newTarget) { target = newTarget; }

  void Update() override;
};

}  // namespace Vorlaine::Shooter
