/*
 * Implements movement, damping, length limits and angles for glm vectors. Movement, damping and
 * length limiting are each written once as a template, and the vec2 and vec3 overloads forward to
 * it, so a change reaches both. Nothing is stored here: the momentum of SmoothDamp lives in the
 * caller's velocity, which has to be handed back on each step.
 */
#include "engine/math/Vectors.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Engine::Vectors {
namespace {

template <typename V>
V MoveTowardsImpl(const V& current, const V& target, float maxDistanceDelta) {
  const V delta = target - current;
  const float sq = glm::dot(delta, delta);
  // Squaring would hide a negative step, hence the sign test: such a step moves away from target.
  // The zero test keeps the division below from seeing a zero length.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + delta / std::sqrt(sq) * maxDistanceDelta;
}

template <typename V>
V SmoothDampImpl(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of e^-x, the decay over this step.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  const float sq = glm::dot(change, change);
  // Shortens the whole vector, so the cap keeps its direction. With an infinite maxSpeed the
  // comparison is false and change stays as it is.
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  const V goal = current - change;
  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  // From 10 toward 0 at rest, with smoothTime 1 and deltaTime 0.1: omega is 2, exp about 0.819,
  // temp 2, so output is 12 * 0.819 = 9.83 and velocity becomes -3.28.
  V output = goal + (change + temp) * exp;
  // Passed the real target: stop on it.
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    // Leftover speed would carry the next step past the target.
    velocity = V(0.0f);
  }
  return output;
}

template <typename V>
V ClampMagnitudeImpl(const V& v, float maxLength) {
  const float sq = glm::dot(v, v);
  // The zero vector leaves here too, so the division below has a nonzero length.
  if (sq <= maxLength * maxLength) return v;
  return v / std::sqrt(sq) * maxLength;
}

}  // namespace

glm::vec2 MoveTowards(const glm::vec2& c, const glm::vec2& t, float d) { return MoveTowardsImpl(c, t, d); }
glm::vec3 MoveTowards(const glm::vec3& c, const glm::vec3& t, float d) { return MoveTowardsImpl(c, t, d); }

glm::vec2 SmoothDamp(const glm::vec2& c, const glm::vec2& t, glm::vec2& v, float st, float ms, float dt) {
  return SmoothDampImpl(c, t, v, st, ms, dt);
}
glm::vec3 SmoothDamp(const glm::vec3& c, const glm::vec3& t, glm::vec3& v, float st, float ms, float dt) {
  return SmoothDampImpl(c, t, v, st, ms, dt);
}

// atan2 of |cross| and dot: exact near 0 and 180 where acos of the cosine is not.
float Angle(const glm::vec2& from, const glm::vec2& to) {
  const float cross = from.x * to.y - from.y * to.x;
  return glm::degrees(std::atan2(std::abs(cross), glm::dot(from, to)));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(const glm::vec2& from, const glm::vec2& to) {
  const float cross = from.x * to.y - from.y * to.x;
  // The cross product is positive for a counter-clockwise turn. Opposite directions give 0, which
  // >= sends to +180.
  return cross >= 0.0f ? Angle(from, to) : -Angle(from, to);
}

glm::vec2 ClampMagnitude(const glm::vec2& v, float m) { return ClampMagnitudeImpl(v, m); }
glm::vec3 ClampMagnitude(const glm::vec3& v, float m) { return ClampMagnitudeImpl(v, m); }

glm::vec2 Rotate2D(const glm::vec2& v, float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec2 FromAngle(float degrees) {
  const float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

float ToAngle(const glm::vec2& v) {
  // Adding +0 turns -0 into +0, so (-1, -0) reads 180 and the zero vector 0.
  return glm::degrees(std::atan2(v.y + 0.0f, v.x + 0.0f));
}

}  // namespace Engine::Vectors
