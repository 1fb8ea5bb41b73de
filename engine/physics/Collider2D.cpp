#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

// From a point in the polygon's own space to its outline, in world units: 0 inside (behind
// every edge), else the nearest of the edges it is in front of.
float PolygonDistance(const b2PolygonShape& polygon, const b2Vec2& p) {
  float nearest = b2_maxFloat;
  bool inside = true;
  for (int i = 0; i < polygon.m_count; ++i) {
    const b2Vec2& a = polygon.m_vertices[i];
    if (b2Dot(polygon.m_normals[i], p - a) <= 0) continue;
    inside = false;
    const b2Vec2 edge = polygon.m_vertices[(i + 1) % polygon.m_count] - a;
    const float along = b2Clamp(b2Dot(p - a, edge) / edge.LengthSquared(), 0.0f, 1.0f);
    nearest = std::min(nearest, (p - (a + along * edge)).Length());
  }
  return inside ? 0 : nearest / Box2D::METRES_PER_UNIT;
}

}  // namespace

Collider2D::~Collider2D() {
  if (m_World && m_Body) m_World->Release(*this);
}

void Collider2D::SetOffset(const glm::vec2& offset) {
  if (offset == m_Offset) return;
  m_Offset = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() { m_ShapeDirty = true; }

const std::string& Collider2D::Tag() const { return GetGameObject().Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }
int Collider2D::Layer() const { return GetGameObject().Layer(); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
  return m_Fixture && m_WorldIndex >= 0 && !m_Collapsed && m_Fixture->TestPoint(Box2D::ToB2(point));
}

float Collider2D::Distance(const glm::vec2& point) const {
  if (!m_Fixture || m_WorldIndex < 0 || m_Collapsed) return std::numeric_limits<float>::infinity();
  const b2Shape& shape = *m_Fixture->GetShape();
  const b2Transform& xf = m_Body->GetTransform();
  const b2Vec2 p = Box2D::ToB2(point);
  if (shape.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    const float d = (p - b2Mul(xf, circle.m_p)).Length() - circle.m_radius;
    return d > 0 ? d / Box2D::METRES_PER_UNIT : 0;
  }
  // Boxes and polygons are the other colliders, all Box2D polygons.
  return PolygonDistance(static_cast<const b2PolygonShape&>(shape), b2MulT(xf, p));
}

void Collider2D::OnEnable() { PhysicsWorld::Of(GetScene()).Enable(*this); }

void Collider2D::OnDisable() {
  if (m_World) m_World->Disable(*this);
}

void Collider2D::OnDestroy() {
  if (m_World) m_World->Release(*this);
}

}  // namespace Engine
