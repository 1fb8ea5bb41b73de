/*
 * Checks the mapping between world, screen and viewport points for orthographic and perspective
 * cameras. Most cases start from one fixed camera at (1, 2, -10) on a 1280x720 target, so expected
 * pixels follow by hand from its position, size or angle. Screen z carries the distance in front
 * of the camera, which the way back to world space needs. Later cases replace the projection or
 * aspect and then reset them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraProjection.h"

using namespace Engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

CameraProjection MakeCamera(bool orthographic) {
  CameraProjection c;
  c.SetOrthographic(orthographic);
  c.SetPixelSize({1280, 720});
  c.SetOrthographicSize(5);
  c.SetPosition({1, 2, -10});
  return c;
}

}  // namespace

TEST(CameraProjectionTest, OrthographicViewSpansTheSizeVerticallyAndTheAspectAcross) {
  const CameraProjection c = MakeCamera(true);
  // The camera stands at z = -10 looking along +z, so the plane z = 0 lies at depth 10 and the
  // camera's own x and y land on the middle pixel.
  ExpectNear(c.WorldToScreenPoint({1, 2, 0}), {640, 360, 10});
  ExpectNear(c.WorldToScreenPoint({1, 7, 0}), {640, 720, 10});
  // Half the width is 5 * 16 / 9 = 8.89 units, so this point is the bottom left corner, pixel (0,
  // 0).
  ExpectNear(c.WorldToScreenPoint({1 - 5 * 16.0f / 9.0f, -3, 0}), {0, 0, 10});
  EXPECT_NEAR(c.Aspect(), 16.0f / 9.0f, 1e-6f);
}

TEST(CameraProjectionTest, ScreenAndWorldPointsRoundTripInBothProjections) {
  for (bool orthographic : {true, false}) {
    CameraProjection c = MakeCamera(orthographic);
    c.SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 0, 1)));
    for (const glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, -1, 0), glm::vec3(-4, 2, 5)}) {
      const glm::vec3 screen = c.WorldToScreenPoint(world);
      ExpectNear(c.ScreenToWorldPoint(screen), world);
    }
  }
}

TEST(CameraProjectionTest, PerspectiveShrinksWithDistanceAndTheFieldOfViewSetsTheScale) {
  CameraProjection c = MakeCamera(false);
  c.SetFieldOfView(90);  // at distance d the half-height is d
  ExpectNear(c.WorldToScreenPoint({1, 12, 0}), {640, 720, 10});
  // One unit above the axis is a tenth of the half-height at distance 10 (y = 396) and a twentieth
  // at distance 20 (y = 378).
  const float nearY = c.WorldToScreenPoint({1, 3, 0}).y;
  const float farY = c.WorldToScreenPoint({1, 3, 10}).y;
  EXPECT_GT(nearY, farY);
  // 60 degrees up and down at 3:2 spans 2 * atan(1.5 * tan 30 deg) = 81.7868 degrees across.
  EXPECT_NEAR(CameraProjection::VerticalToHorizontalFieldOfView(60, 1.5f), 81.7868f, 1e-3f);
  EXPECT_NEAR(CameraProjection::HorizontalToVerticalFieldOfView(81.7868f, 1.5f), 60, 1e-3f);
  EXPECT_NEAR(CameraProjection::HorizontalToVerticalFieldOfView(
                  CameraProjection::VerticalToHorizontalFieldOfView(60, 1.5f), 1.5f),
              60, 1e-3f);
}

TEST(CameraProjectionTest, ProjectionSetFromOutsideReplacesTheComputedOneUntilReset) {
  CameraProjection c = MakeCamera(true);
  const glm::vec3 rest = c.WorldToScreenPoint({1, 2, 0});
  glm::mat4 skewed = c.ProjectionMatrix();
  skewed[2][0] = 0.01f;  // row 0, column 2: x follows depth, so the whole view slides
  c.SetProjectionMatrix(skewed);
  EXPECT_TRUE(c.HasCustomProjection());
  // Camera-space depth of the plane is -10: x shifts by -0.1 in clip space, 64 pixels.
  EXPECT_NEAR(c.WorldToScreenPoint({1, 2, 0}).x, rest.x - 64, 1e-2f);
  // Changing the settings does not touch the replacement...
  c.SetOrthographicSize(2);
  EXPECT_EQ(c.ProjectionMatrix(), skewed);
  // ...and resetting brings back the computed projection for the current settings.
  c.ResetProjectionMatrix();
  EXPECT_FALSE(c.HasCustomProjection());
  EXPECT_EQ(c.ProjectionMatrix(), c.DefaultProjectionMatrix());
  c.SetOrthographicSize(5);
  ExpectNear(c.WorldToScreenPoint({1, 2, 0}), rest);
}

TEST(CameraProjectionTest, ExplicitAspectOverridesThePixelShape) {
  CameraProjection c = MakeCamera(true);
  c.SetAspect(1.0f);
  // With aspect 1 the half-width equals the size, 5, so x = 1 + 5 lies on the right edge, viewport
  // 1.
  EXPECT_NEAR(c.WorldToViewportPoint({6, 2, 0}).x, 1.0f, 1e-5f);
  c.ResetAspect();
  EXPECT_NEAR(c.Aspect(), 16.0f / 9.0f, 1e-6f);
}
