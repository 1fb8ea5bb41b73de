#pragma once
// Vector helpers over glm, angles in degrees, counter-clockwise positive in 2D.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Mathf.h"

namespace Engine::Vectors {

// Moves by at most maxDistanceDelta and lands exactly on target.
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistanceDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);

// Mathf::SmoothDamp per vector: the speed cap applies to the vector's length.
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                     float smoothTime, float maxSpeed, float deltaTime);
inline glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& currentVelocity,
                            float smoothTime, float deltaTime) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}
inline glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& currentVelocity,
                            float smoothTime, float deltaTime) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
}

// Unsigned angle between two directions, 0..180; 0 if either is zero.
float Angle(const glm::vec2& from, const glm::vec2& to);
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle from `from` to `to`, positive counter-clockwise, in [-180, 180] (opposite gives +180).
float SignedAngle(const glm::vec2& from, const glm::vec2& to);

// v shortened to at most maxLength.
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);

// v turned 90 degrees counter-clockwise.
inline glm::vec2 Perpendicular(const glm::vec2& v) { return {-v.y, v.x}; }
glm::vec2 Rotate2D(const glm::vec2& v, float degrees);
// Unit vector at `degrees` from +X, counter-clockwise.
glm::vec2 FromAngle(float degrees);
// Direction of v in degrees from +X, in (-180, 180]; 0 for the zero vector.
float ToAngle(const glm::vec2& v);

}  // namespace Engine::Vectors
