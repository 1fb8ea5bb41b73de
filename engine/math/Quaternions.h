#pragma once
// Rotation helpers over glm quaternions, with Euler angles in degrees applied in the
// order Z, then X, then Y (so a 2D turn is just the Z angle).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine::Quaternions {

glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// Angles in [0, 360).
glm::vec3 EulerAngles(const glm::quat& q);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Angle between two rotations in degrees, 0..180.
float Angle(const glm::quat& a, const glm::quat& b);
// Spherical interpolation; t is clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Turns from `from` toward `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace Engine::Quaternions
