#pragma once
// Conversions between the engine's types and Box2D's, for the physics sources only.
#include <box2d/box2d.h>

#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;

namespace Box2D {

// Box2D keeps every proxy of its broad phase inside a box with a fixed margin of 0.1 m and
// re-inserts a proxy that leaves it. At one metre per world unit a bullet leaves its box on
// every step; at a quarter metre it stays inside for a few steps, and the boxes are still
// small enough not to pair up objects that are far apart.
inline constexpr float METRES_PER_UNIT = 0.25f;
inline b2Vec2 ToB2(const glm::vec2& v) { return {v.x * METRES_PER_UNIT, v.y * METRES_PER_UNIT}; }
inline float ToB2(float length) { return length * METRES_PER_UNIT; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x / METRES_PER_UNIT, v.y / METRES_PER_UNIT}; }
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Below this size (world units) a shape touches nothing: Box2D cannot build it (it welds
// polygon points closer than half its linear slop).
inline constexpr float MIN_EXTENT = 0.02f;
static_assert(MIN_EXTENT * METRES_PER_UNIT >= b2_linearSlop);

// Box2D pads polygons with a skin for stacking; triggers touch at their outlines.
inline void DropSkin(b2PolygonShape& polygon) { polygon.m_radius = 0; }

// Creates the collider's sensor fixture with `shape` on the first call; later calls write a
// usable shape over the fixture's own (same kind) and leave a collapsed one as it was.
template <class Shape>
void WriteShape(b2Body& body, b2Fixture*& fixture, const Shape& shape, bool usable, Collider2D* owner) {
  if (!fixture) {
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(owner);
    fixture = body.CreateFixture(&def);
  } else if (usable) {
    *static_cast<Shape*>(fixture->GetShape()) = shape;
  }
}

}  // namespace Box2D
}  // namespace Engine
