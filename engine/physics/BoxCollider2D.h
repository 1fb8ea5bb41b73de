#pragma once
// A rectangle trigger of the given full size, turned with the object.
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(const glm::vec2& size = {1, 1}, const glm::vec2& offset = {0, 0});

  const glm::vec2& Size() const { return m_Size; }
  void SetSize(const glm::vec2& size);

 protected:
  bool ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) override;

 private:
  glm::vec2 m_Size;
};

}  // namespace Engine
