/*
 * Supplies the box shape for the shared collider logic. Setters only mark the shape as changed;
 * ApplyShape later writes it in Box2D's metres.
 */
#include "engine/physics/BoxCollider2D.h"

#include <glm/common.hpp>

#include "engine/physics/Box2DConvert.h"

namespace Engine {

BoxCollider2D::BoxCollider2D(const glm::vec2& size, const glm::vec2& offset) : m_Size(size) { SetOffset(offset); }

void BoxCollider2D::SetSize(const glm::vec2& size) {
  if (size == m_Size) return;
  m_Size = size;
  ShapeChanged();
}

bool BoxCollider2D::ApplyShape(b2Body& body, b2Fixture*& fixture, const glm::vec2& scale) {
  const glm::vec2 half = glm::abs(m_Size * scale) * 0.5f;
  // Half extents are tested: a height of 0.03 gives 0.015, below 0.02, so a placeholder square is
  // built and false returned.
  const bool usable = half.x >= Box2D::MIN_EXTENT && half.y >= Box2D::MIN_EXTENT;
  b2PolygonShape box;
  if (usable) box.SetAsBox(Box2D::ToB2(half.x), Box2D::ToB2(half.y), Box2D::ToB2(Offset() * scale), 0);
  else box.SetAsBox(Box2D::ToB2(Box2D::MIN_EXTENT), Box2D::ToB2(Box2D::MIN_EXTENT));
  Box2D::DropSkin(box);
  Box2D::WriteShape(body, fixture, box, usable, this);
  return usable;
}

}  // namespace Engine
