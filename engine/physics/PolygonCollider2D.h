#pragma once
// A convex polygon trigger of 3 to MAX_POINTS points in the object's local space. Box2D
// keeps polygons convex and small; a concave outline is built from several colliders.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class PolygonCollider2D final : public Collider2D {
 public:
  static constexpr int MAX_POINTS = 8;

  // A unit square until points are set.
  PolygonCollider2D();
  explicit PolygonCollider2D(std::span<const glm::vec2> points, const glm::vec2& offset = {0, 0});

  const std::vector<glm::vec2>& Points() const { return m_Points; }
  // Refuses (with a log line, keeping the previous points) fewer than 3 or more than
  // MAX_POINTS points, or points that do not enclose an area.
  bool SetPoints(std::span<const glm::vec2> points);

 protected:
  bool ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) override;

 private:
  std::vector<glm::vec2> m_Points;
};

}  // namespace Engine
