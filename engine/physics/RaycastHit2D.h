#pragma once
// What a ray cast found: the closest collider, where the ray met it and the surface normal
// there. Reads false when the ray hit nothing.
#include <glm/vec2.hpp>

namespace Engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  glm::vec2 point{0, 0};
  glm::vec2 normal{0, 0};
  float distance = 0;
  // distance over the length that was cast.
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
