/*
 * Exercises two groups of camera helpers: edits to a culling mask by layer name, and conversions
 * between screen, world and lens sizes. The mask test works on a bare struct, while the projection
 * tests use an Engine::CameraProjection. Each test changes one camera step by step, so every
 * expectation depends on the aspect, mask or mode left by the lines above it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/util/CameraExtensions.h"

using Vorlaine::CameraExtensions;

namespace {

// Gives the culling helpers just a mask getter and setter, so they can ask nothing more of a
// camera, and the test reads the raw bits directly.
struct MaskedCamera {
  uint32_t mask = 0;
  uint32_t CullingMask() const { return mask; }
  void SetCullingMask(uint32_t m) { mask = m; }
};

}  // namespace

TEST(CameraExtensionsTest, CullingEditsTheNamedLayersBit) {
  MaskedCamera camera;
  CameraExtensions::AddCulling(camera, "UI");
  EXPECT_EQ(camera.mask, 1u << 5);
  // The name must be bound to layer 10 before it is used; otherwise it would count as unknown and
  // set bit 31.
  CameraExtensions::SetLayerName(10, "AimLock");
  CameraExtensions::AddCulling(camera, "AimLock");
  EXPECT_EQ(camera.mask, (1u << 5) | (1u << 10));
  CameraExtensions::RemoveCulling(camera, "UI");
  EXPECT_EQ(camera.mask, 1u << 10);
  // An unknown name is layer -1, whose bit wraps to the top one.
  CameraExtensions::AddCulling(camera, "NoSuchLayer");
  EXPECT_EQ(camera.mask, (1u << 10) | (1u << 31));
  EXPECT_THROW(CameraExtensions::AddCulling(camera, ""), std::invalid_argument);
  EXPECT_THROW(CameraExtensions::RemoveCulling(camera, ""), std::invalid_argument);
}

TEST(CameraExtensionsTest, HorizontalSizesKeepTheWidthOnAnyAspect) {
  Engine::CameraProjection camera;
  camera.SetPixelSize({1600, 900});
  CameraExtensions::SetHorizontalOrthographicSize(camera, 16);
  // Both sizes are half extents: 16 wide at an aspect of 1600/900 gives 16 * 900 / 1600 = 9 high.
  EXPECT_NEAR(camera.OrthographicSize(), 9, 1e-4f);
  camera.SetAspect(1);
  CameraExtensions::SetHorizontalFOV(camera, 90);
  EXPECT_NEAR(camera.FieldOfView(), 90, 1e-3f);
  camera.SetAspect(2);
  CameraExtensions::SetHorizontalFOV(camera, 90);
  // The vertical angle comes from the tangent, not from halving the angle: tan(45°) / 2 = 0.5, so
  // about 53.13 degrees rather than 45.
  EXPECT_NEAR(camera.FieldOfView(), 2 * std::atan(0.5f) * 180 / 3.14159265f, 1e-3f);
}

TEST(CameraExtensionsTest, ScreenPointsAndPlanes) {
  Engine::CameraProjection camera;
  camera.SetPixelSize({1280, 720});
  camera.SetOrthographicSize(5);
  camera.SetPosition({0, 0, -10});
  const glm::vec2 centre = CameraExtensions::GetNormalizedScreenPosition(camera, {0, 0, 0});
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  // With a half height of 5 the half width is 5 * 16/9, about 8.89, so this point sits exactly on
  // the view's top right corner.
  const glm::vec2 topRight = CameraExtensions::GetNormalizedScreenPosition(camera, {5 * 16.0f / 9.0f, 5, 0});
  EXPECT_NEAR(topRight.x, 1, 1e-4f);
  EXPECT_NEAR(topRight.y, 1, 1e-4f);

  // A perspective camera: the centre of the screen, 10 in front, is the world origin.
  camera.SetOrthographic(false);
  const glm::vec3 onPlane = CameraExtensions::GetWorldPositionOnPlane(camera, {640, 360, 0}, 10);
  EXPECT_NEAR(onPlane.x, 0, 1e-4f);
  EXPECT_NEAR(onPlane.y, 0, 1e-4f);
  EXPECT_NEAR(onPlane.z, 0, 1e-4f);
  const glm::vec3 corner = CameraExtensions::GetWorldPositionOnPlane(camera, {1280, 720, 0}, 20);
  EXPECT_NEAR(corner.z, 10, 1e-3f);
  // The distance is measured along the view axis, so z is -10 + 20 = 10. The height of about 11.55
  // relies on a vertical field of view of 60 degrees, which the test never sets.
  EXPECT_NEAR(corner.y, 20 * std::tan(30 * 3.14159265f / 180), 1e-3f);
}
