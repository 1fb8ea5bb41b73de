/*
 * Holds what the collider shapes share: change tracking, point queries and the link to the physics
 * world. Enabling registers the collider with its scene's world, while disabling and destruction
 * go through the stored m_World. Queries take and return world units but compute in Box2D's
 * metres.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_distance.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

Collider2D::~Collider2D() {
  if (m_World && m_Body) m_World->Release(*this);
}

void Collider2D::SetOffset(const glm::vec2& offset) {
  if (offset == m_Offset) return;
  m_Offset = offset;
  ShapeChanged();
}

// Leaves the fixture untouched, so queries see the old shape until it is rewritten.
void Collider2D::ShapeChanged() { m_ShapeDirty = true; }

const std::string& Collider2D::Tag() const { return GetGameObject().Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }
int Collider2D::Layer() const { return GetGameObject().Layer(); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
  // A collapsed collider can still own a placeholder fixture, so m_Collapsed must be tested as
  // well.
  return m_Fixture && m_WorldIndex >= 0 && !m_Collapsed && m_Fixture->TestPoint(Box2D::ToB2(point));
}

float Collider2D::Distance(const glm::vec2& point) const {
  if (!m_Fixture || m_WorldIndex < 0 || m_Collapsed) return std::numeric_limits<float>::infinity();
  const b2Shape& shape = *m_Fixture->GetShape();
  const b2Transform& xf = m_Body->GetTransform();
  const b2Vec2 p = Box2D::ToB2(point);
  // Circles are most of what moves; they need no search.
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    const float d = (p - b2Mul(xf, circle.m_p)).Length() - circle.m_radius;
    // Negative means inside, reported as 0. A circle of radius 0.5 with its centre 2 units away
    // gives 0.5 - 0.125 = 0.375 m, or 1.5 units.
    return d > 0 ? d / Box2D::METRES_PER_UNIT : 0;
  }
  b2DistanceInput input;
  input.proxyA.Set(&shape, 0);
  input.proxyB.Set(&p, 1, 0);
  input.transformA = xf;
  // The point is already in world space.
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache;
  // b2Distance reads the cache as a starting guess, so it must be marked empty.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  // The search reports 0 for a point inside the shape.
  return output.distance / Box2D::METRES_PER_UNIT;
}

void Collider2D::OnEnable() { PhysicsWorld::Of(GetScene()).Enable(*this); }

void Collider2D::OnDisable() {
  if (m_World) m_World->Disable(*this);
}

void Collider2D::OnDestroy() {
  if (m_World) m_World->Release(*this);
}

}  // namespace Engine
