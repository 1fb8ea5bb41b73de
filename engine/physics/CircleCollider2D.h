#pragma once
// A circle trigger. The radius scales with the larger of the object's x and y scale.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f, const glm::vec2& offset = {0, 0});

  float Radius() const { return m_Radius; }
  void SetRadius(float radius);
  bool TurnsWithObject() const override { return Offset() != glm::vec2(0, 0); }

 protected:
  bool ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) override;

 private:
  float m_Radius;
};

}  // namespace Engine
