#pragma once
// The camera's geometry: where it is, how it projects, and conversions between world,
// viewport (0..1) and screen (pixels, origin at the bottom left) coordinates. The camera
// looks along its forward axis (+z for no rotation); a projection matrix set from outside
// replaces the computed one until ResetProjectionMatrix (the screen shake skews it so).
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class CameraProjection {
 public:
  virtual ~CameraProjection() = default;

  bool Orthographic() const { return m_Orthographic; }
  void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
  // Half the height of the view in world units.
  float OrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float size) { m_OrthographicSize = size; }
  // Vertical field of view in degrees.
  float FieldOfView() const { return m_FieldOfView; }
  void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
  float NearClipPlane() const { return m_Near; }
  void SetNearClipPlane(float distance) { m_Near = distance; }
  float FarClipPlane() const { return m_Far; }
  void SetFarClipPlane(float distance) { m_Far = distance; }

  // Width over height: the pixel size's unless set explicitly.
  float Aspect() const;
  void SetAspect(float aspect) { m_Aspect = aspect; }
  void ResetAspect() { m_Aspect.reset(); }
  glm::ivec2 PixelSize() const { return m_PixelSize; }
  void SetPixelSize(glm::ivec2 size) { m_PixelSize = size; }

  // Where the camera is; a camera component takes these from its transform instead.
  virtual glm::vec3 ViewPosition() const { return m_Position; }
  virtual glm::quat ViewRotation() const { return m_Rotation; }
  void SetPosition(const glm::vec3& position) { m_Position = position; }
  void SetRotation(const glm::quat& rotation) { m_Rotation = rotation; }

  // World to camera space (right-handed, looking down -z as OpenGL expects).
  glm::mat4 ViewMatrix() const;
  // The projection in use: the one set from outside, or the computed one.
  glm::mat4 ProjectionMatrix() const;
  // The projection computed from the settings above, ignoring any set from outside.
  glm::mat4 DefaultProjectionMatrix() const;
  void SetProjectionMatrix(const glm::mat4& projection) { m_CustomProjection = projection; }
  void ResetProjectionMatrix() { m_CustomProjection.reset(); }
  bool HasCustomProjection() const { return m_CustomProjection.has_value(); }
  glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  // z of a screen or viewport point is the distance in front of the camera, in world units.
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;

  // Field-of-view conversions for a given aspect (degrees).
  static float HorizontalToVerticalFieldOfView(float horizontalDegrees, float aspect);
  static float VerticalToHorizontalFieldOfView(float verticalDegrees, float aspect);

 private:
  bool m_Orthographic = true;
  float m_OrthographicSize = 5;
  float m_FieldOfView = 60;
  float m_Near = 0.3f;
  float m_Far = 1000;
  std::optional<float> m_Aspect;
  glm::ivec2 m_PixelSize{1280, 720};
  glm::vec3 m_Position{0, 0, -10};
  glm::quat m_Rotation{1, 0, 0, 0};
  std::optional<glm::mat4> m_CustomProjection;
};

}  // namespace Engine
