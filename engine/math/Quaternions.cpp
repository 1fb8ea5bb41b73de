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
  return r + 0.0f;  // no -0
}

}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& d) {
  // Z first, then X, then Y, each about the fixed world axes: the product Y * X * Z of the
  // three half-angle rotations, written out.
  const glm::vec3 half = glm::radians(d) * 0.5f;
  const float cx = std::cos(half.x), sx = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cz = std::cos(half.z), sz = std::sin(half.z);
  return {cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
          cx * cy * sz - sx * sy * cz};
}

glm::vec3 EulerAngles(const glm::quat& qIn) {
  const glm::quat q = glm::normalize(qIn);
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  // Rotation matrix entries for R = Ry * Rx * Rz (row, column).
  const float m12 = 2 * (y * z - w * x);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  const float sinX = std::clamp(-m12, -1.0f, 1.0f);
  // cos(x) from the row that holds it: atan2 keeps x precise next to +-90 where asin does not.
  const float cosX = std::sqrt(m10 * m10 + m11 * m11);
  const float ax = std::atan2(sinX, cosX);
  float ay, az;
  if (cosX > 1e-4f) {
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: Y and Z turn about the same axis, so fold the whole turn into Y.
    // Row 0 then reads (cos Y, sin X * sin Y, 0).
    const float m01 = 2 * (x * y - w * z);
    const float m00 = 1 - 2 * (y * y + z * z);
    ay = std::atan2(sinX > 0 ? m01 : -m01, m00);
    az = 0;
  }
  return {Wrap360(glm::degrees(ax)), Wrap360(glm::degrees(ay)), Wrap360(glm::degrees(az))};
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // From the relative rotation: atan2 stays exact for tiny angles where acos(dot) rounds to 0.
  const glm::quat r = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  const float s = glm::length(glm::vec3(r.x, r.y, r.z));
  return glm::degrees(2.0f * std::atan2(s, std::abs(r.w)));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees) return to;
  return Slerp(from, to, maxDegrees / angle);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / len;
  const float upLen = glm::length(up);
  glm::vec3 r = upLen > 0 ? glm::cross(up / upLen, f) : glm::vec3(0);
  if (glm::length(r) < 1e-6f) {
    // Up is parallel to forward (or zero): any axis across forward will do.
    r = glm::cross(std::abs(f.z) > 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace Engine::Quaternions
