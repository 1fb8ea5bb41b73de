#include "engine/physics/Collider2D.h"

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

void Collider2D::ShapeChanged() { m_ShapeDirty = true; }

const std::string& Collider2D::Tag() const { return GetGameObject().Tag(); }
bool Collider2D::CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }
int Collider2D::Layer() const { return GetGameObject().Layer(); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
  return m_Fixture && m_WorldIndex >= 0 && !m_Collapsed && m_Fixture->TestPoint(Box2D::ToB2(point));
}

void Collider2D::OnEnable() { PhysicsWorld::Of(GetScene()).Enable(*this); }

void Collider2D::OnDisable() {
  if (m_World) m_World->Disable(*this);
}

void Collider2D::OnDestroy() {
  if (m_World) m_World->Release(*this);
}

}  // namespace Engine
