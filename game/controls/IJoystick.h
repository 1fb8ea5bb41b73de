#pragma once
// An on-screen joystick's output: a 2D direction of length 0 to 1, and the same as (x, 0, y).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Parlwick::Controls {

class IJoystick {
 public:
  virtual ~IJoystick() = default;
  virtual glm::vec2 NormalizedDirection() const = 0;
  virtual glm::vec3 NormalizedDirection3D() const = 0;
};

}  // namespace Parlwick::Controls
