#include "engine/math/Quaternions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine::Quaternions {
namespace {

float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& d) {
  // Z first, then X, then Y, each about the fixed world axes.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

glm::vec3 EulerAngles(const glm::quat& qIn) {
  const glm::quat q = glm::normalize(qIn);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Rotation matrix entries for R = Ry * Rx * Rz.
  const float m12 = 2 * (y * z - w * x);  // row 1, col 2
  const float sinX = std::clamp(-m12, -1.0f, 1.0f);
  float ax, ay, az;
  if (std::abs(sinX) < 0.99999f) {
    ax = std::asin(sinX);
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: fold the whole turn into Y.
    ax = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    const float m01 = 2 * (x * y - w * z);
    const float m00 = 1 - 2 * (y * y + z * z);
    ay = std::atan2(-m01, m00);
    az = 0;
  }
  return {Wrap360(glm::degrees(ax)), Wrap360(glm::degrees(ay)), Wrap360(glm::degrees(az))};
}

float Angle(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / len;
  glm::vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1) == f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace Engine::Quaternions
