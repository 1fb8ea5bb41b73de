/*
 * Supplies the circle shape for the shared collider logic, with SetRadius marking changes that
 * ApplyShape later writes out.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"

namespace Engine {

CircleCollider2D::CircleCollider2D(float radius, const glm::vec2& offset) : m_Radius(radius) { SetOffset(offset); }

void CircleCollider2D::SetRadius(float radius) {
  if (radius == m_Radius) return;
  m_Radius = radius;
  ShapeChanged();
}

bool CircleCollider2D::ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) {
  // Absolute values let a mirrored object keep its size: radius 0.5 at scale (2, -3) becomes 1.5.
  const float radius = m_Radius * std::max(std::abs(scale.x), std::abs(scale.y));
  const bool usable = radius >= Box2D::MIN_EXTENT * 0.5f;
  b2CircleShape circle;
  // A collapsed circle still gets a valid radius, because the first WriteShape call creates a
  // fixture regardless.
  circle.m_radius = Box2D::ToB2(usable ? radius : Box2D::MIN_EXTENT);
  circle.m_p = Box2D::ToB2(Offset() * scale);
  Box2D::WriteShape(body, fixture, circle, usable, this);
  return usable;
}

}  // namespace Engine
