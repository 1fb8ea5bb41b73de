/*
 * Checks the vector helpers against results worked out by hand, in two and three dimensions.
 * Results that a helper must land on or hand back untouched are compared exactly, while those that
 * pass through rounding get a tolerance. Angles are in degrees and grow counter-clockwise.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/Vectors.h"
#include "tests/engine/math/MathExpect.h"

using namespace Engine;



TEST(Vectors, MoveTowardsLandsExactly) {
  glm::vec2 p(0, 0);
  const glm::vec2 target(3, 4);
  int steps = 0;
  // The counter moves only while p differs from target, because && stops early, so it ends at the
  // number of moves: 1.5, 3, 4.5, then 5 units covered. A move that never landed would leave it at
  // 101 instead of looping forever.
  while (p != target && steps++ < 100) {
    const glm::vec2 next = Vectors::MoveTowards(p, target, 1.5f);
    EXPECT_LE(glm::length(next - p), 1.5f + 1e-5f);
    p = next;
  }
  EXPECT_EQ(steps, 4);  // 5 units at 1.5 a step
  EXPECT_EQ(Vectors::MoveTowards(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3.5f), 1), glm::vec3(1, 2, 3.5f));
  MathExpect::Vec2Near(Vectors::MoveTowards({0, 0}, {10, 0}, 2), {2, 0});
}

TEST(Vectors, SmoothDampConvergesWithoutOvershoot) {
  const glm::vec2 target(4, -3);
  glm::vec2 p(-2, 1), vel(0, 0);
  const glm::vec2 start = p;
  for (int i = 0; i < 120; ++i) {
    p = Vectors::SmoothDamp(p, target, vel, 0.15f, 1.0f / 60);
    // This has the sign of the distance still to go along the original line, so it turns negative
    // once p is beyond the target.
    ASSERT_GE(glm::dot(target - p, target - start), 0.0f) << "passed the target at frame " << i;
  }
  MathExpect::Vec2Near(p, target, 1e-3f);

  glm::vec3 q(0), vel3(0);
  for (int i = 0; i < 60; ++i) q = Vectors::SmoothDamp(q, glm::vec3(0, 100, 0), vel3, 0.1f, 3.0f, 1.0f / 60);
  EXPECT_LT(q.y, 3.3f);  // capped near maxSpeed * 1 s
}

TEST(Vectors, Angles) {
  struct Case {
    glm::vec2 from, to;
    float unsignedAngle, signedAngle;
  };
  // The last row is 0.0001 radians. Its cosine rounds to 1 in a float, so acos would give 0 and
  // miss by more than the tolerance.
  const Case cases[] = {
      {{1, 0}, {0, 1}, 90, 90},       {{1, 0}, {0, -1}, 90, -90}, {{1, 0}, {-1, 0}, 180, 180},
      {{0, 2}, {0, 5}, 0, 0},         {{1, 1}, {-1, 1}, 90, 90},  {{0, 0}, {1, 0}, 0, 0},
      {{1, 0}, {1, 0.0001f}, 0.0057296f, 0.0057296f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
    EXPECT_NEAR(Vectors::Angle(c.from, c.to), c.unsignedAngle, 1e-4f);
    EXPECT_NEAR(Vectors::SignedAngle(c.from, c.to), c.signedAngle, 1e-4f);
  }
  EXPECT_NEAR(Vectors::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 3)), 90.0f, 1e-4f);
  EXPECT_NEAR(Vectors::Angle(glm::vec3(1, 1, 0), glm::vec3(-1, -1, 0)), 180.0f, 1e-4f);
}

TEST(Vectors, DirectionsFromAndToDegrees) {
  struct Case {
    float degrees;
    glm::vec2 direction;
    float angle;
  };
  const Case cases[] = {
      {0, {1, 0}, 0},    {90, {0, 1}, 90},     {180, {-1, 0}, 180}, {-180, {-1, 0}, 180},
      {270, {0, -1}, -90}, {45, {0.70710678f, 0.70710678f}, 45}, {405, {0.70710678f, 0.70710678f}, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    MathExpect::Vec2Near(Vectors::FromAngle(c.degrees), c.direction);
    // cos/sin of a rounded pi may land a hair below the axis: compare as angles.
    EXPECT_NEAR(Mathf::DeltaAngle(Vectors::ToAngle(Vectors::FromAngle(c.degrees)), c.angle), 0.0f, 1e-3f);
    MathExpect::Vec2Near(Vectors::Rotate2D({2, 0}, c.degrees), 2.0f * c.direction, 1e-5f);
  }
  // Plain atan2 gives -180 for a negative zero y, so this pins the result to the positive end of
  // the range.
  EXPECT_EQ(Vectors::ToAngle({-1, -0.0f}), 180.0f);
  EXPECT_EQ(Vectors::ToAngle({0, 0}), 0.0f);
  EXPECT_NEAR(Vectors::ToAngle({0, -3}), -90.0f, 1e-5f);
}

TEST(Vectors, ClampMagnitudeAndPerpendicular) {
  MathExpect::Vec2Near(Vectors::ClampMagnitude({3, 4}, 2), {1.2f, 1.6f});
  EXPECT_EQ(Vectors::ClampMagnitude(glm::vec2(0.3f, 0.4f), 1), glm::vec2(0.3f, 0.4f));
  // Scaling by limit over length would divide by zero here and give NaN, which equals nothing.
  EXPECT_EQ(Vectors::ClampMagnitude(glm::vec3(0), 1), glm::vec3(0));
  EXPECT_NEAR(glm::length(Vectors::ClampMagnitude(glm::vec3(10, -10, 5), 3)), 3.0f, 1e-5f);
  EXPECT_EQ(Vectors::Perpendicular({1, 0}), glm::vec2(0, 1));
  EXPECT_EQ(Vectors::Perpendicular({2, 3}), glm::vec2(-3, 2));
}
