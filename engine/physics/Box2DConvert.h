#pragma once
// Conversions between the engine's types and Box2D's, for the physics sources only.
#include <box2d/box2d.h>

#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;

namespace Box2D {

inline b2Vec2 ToB2(const glm::vec2& v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }
inline Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Below this size (world units) a shape touches nothing: Box2D cannot build it.
inline constexpr float MIN_EXTENT = 0.01f;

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
