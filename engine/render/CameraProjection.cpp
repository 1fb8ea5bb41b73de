/*
 * Takes points between world, viewport and screen coordinates through the view and projection
 * matrices. Both matrices are worked out anew on each call from the current settings, so there is
 * no cache to refresh after a change. The screen conversions are the viewport ones scaled by the
 * pixel size.
 */
#include "engine/render/CameraProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

float CameraProjection::Aspect() const {
  if (m_Aspect) return *m_Aspect;
  // A height of 0 gives 1 instead of a division by zero.
  return m_PixelSize.y > 0 ? static_cast<float>(m_PixelSize.x) / static_cast<float>(m_PixelSize.y) : 1.0f;
}

glm::mat4 CameraProjection::ViewMatrix() const {
  // The camera looks along its +z; camera space looks along -z, hence the flip.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), ViewPosition()) * glm::mat4_cast(ViewRotation());
  // With the default position, the world origin is at z = 10 in the camera's frame and at z = -10
  // after the flip.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 CameraProjection::DefaultProjectionMatrix() const {
  const float aspect = Aspect();
  if (m_Orthographic) {
    // Half a height of 5 at 16:9 makes half a width of 8.89.
    const float h = m_OrthographicSize;
    const float w = h * aspect;
    return glm::ortho(-w, w, -h, h, m_Near, m_Far);
  }
  return glm::perspective(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

glm::mat4 CameraProjection::ProjectionMatrix() const {
  return m_CustomProjection ? *m_CustomProjection : DefaultProjectionMatrix();
}

glm::vec3 CameraProjection::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // In perspective w is 0 for a point in the camera's own plane, which must not divide. A point
  // behind the camera keeps its negative w and comes out mirrored; its negative z tells it apart.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 CameraProjection::ViewportToWorldPoint(const glm::vec3& viewport) const {
  // Find the camera-space point at distance z whose projection lands on the viewport point.
  const glm::mat4 projection = ProjectionMatrix();
  const glm::mat4 inverse = glm::inverse(projection);
  const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
  // The near and far ends of the line of sight through the viewport point; dividing by w undoes
  // the perspective.
  const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
  const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
  const float depth = viewport.z;
  glm::vec3 view;
  // Depth d lies at z = -d. With planes at 0.3 and 1000, depth 10 is (-10 + 0.3) / (-1000 + 0.3) =
  // 0.0097 of the way from a to b. Ends at the same z would divide by zero.
  if (std::abs(b.z - a.z) < 1e-12f) view = glm::vec3(glm::vec2(a), -depth);
  else view = a + (b - a) * ((-depth - a.z) / (b.z - a.z));
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

glm::vec3 CameraProjection::ScreenToViewportPoint(const glm::vec3& screen) const {
  return {screen.x / static_cast<float>(std::max(m_PixelSize.x, 1)),
          screen.y / static_cast<float>(std::max(m_PixelSize.y, 1)), screen.z};
}

glm::vec3 CameraProjection::ViewportToScreenPoint(const glm::vec3& viewport) const {
  return {viewport.x * static_cast<float>(m_PixelSize.x), viewport.y * static_cast<float>(m_PixelSize.y), viewport.z};
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 CameraProjection::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

float CameraProjection::HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect) {
  // The tangent of half the angle is half the view's width at distance 1, so the aspect scales the
  // tangent, not the angle: 90 degrees at 16:9 gives 58.7.
  return glm::degrees(2.0f * std::atan(std::tan(glm::radians(horizontalDegrees) * 0.5f) / aspect));
}

float CameraProjection::VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect) {
  return glm::degrees(2.0f * std::atan(std::tan(glm::radians(verticalDegrees) * 0.5f) * aspect));
}

}  // namespace Engine
