/*
 * Checks the quaternion helpers built on glm: conversion to and from Euler angles in degrees,
 * angle measurement, interpolation, stepping and look rotation. One rotation can have several
 * Euler triples and two quaternions, q and -q. The tests therefore often compare rotations by the
 * Angle between them, or by the vectors they turn, and compare components only where an exact
 * value is promised. Angle itself is tested on known turns, since many other checks rely on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "tests/engine/math/MathExpect.h"

using namespace Engine;
using namespace Engine::Quaternions;

namespace QuaternionsTest {

// Euler angles compared modulo 360.
void ExpectAnglesNear(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-3f) {
  for (int i = 0; i < 3; ++i) {
    // Compared through DeltaAngle, so 359.9999 matches 0; the range from 0 up to but excluding 360
    // is therefore checked separately below.
    EXPECT_NEAR(Mathf::DeltaAngle(actual[i], expected[i]), 0.0f, tol) << "axis " << i;
    EXPECT_GE(actual[i], 0.0f);
    EXPECT_LT(actual[i], 360.0f);
  }
}

}  // namespace QuaternionsTest

using QuaternionsTest::ExpectAnglesNear;

TEST(Quaternions, EulerTurnsZThenXThenYAboutWorldAxes) {
  // Each of the first three lines turns about one axis to fix its direction; the combined cases
  // after them fix the order.
  MathExpect::Vec3Near(Euler(0, 0, 90) * glm::vec3(1, 0, 0), {0, 1, 0});  // 2D turn is counter-clockwise
  MathExpect::Vec3Near(Euler(90, 0, 0) * glm::vec3(0, 1, 0), {0, 0, 1});
  MathExpect::Vec3Near(Euler(0, 90, 0) * glm::vec3(0, 0, 1), {1, 0, 0});
  // X before Y: Z axis goes to -Y under X, which Y then leaves alone.
  MathExpect::Vec3Near(Euler(90, 90, 0) * glm::vec3(0, 0, 1), {0, -1, 0});
  // Z before X: X axis goes to +Y under Z, then to +Z under X.
  MathExpect::Vec3Near(Euler(90, 0, 90) * glm::vec3(1, 0, 0), {0, 0, 1});
}

TEST(Quaternions, EulerAnglesRoundTrip) {
  struct Case {
    glm::vec3 in, expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -45, 0}, {0, 315, 0}},
      {{10, 370, -20}, {10, 10, 340}},
      {{100, 0, 0}, {80, 180, 180}},      // past the pole reads as the equivalent turn
      {{89.9f, 20, 10}, {89.9f, 20, 10}},  // close to the pole stays precise
      {{-89.9f, 20, 10}, {270.1f, 20, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const glm::quat q = Euler(c.in);
    const glm::vec3 out = EulerAngles(q);
    ExpectAnglesNear(out, c.expected, 2e-2f);
    // Converting the angles back must give the same rotation, whichever triple was chosen to
    // describe it.
    EXPECT_LT(Angle(Euler(out), q), 1e-2f);
  }
}

TEST(Quaternions, EulerAnglesAtThePoleGiveTheSameRotation) {
  // With X at +-90, Y and Z share an axis: the angles differ but the rotation must not.
  const glm::vec3 cases[] = {{90, 30, 0}, {90, 30, 40}, {-90, 30, 40}, {270, -60, 15}, {90, 0, 0}};
  for (const glm::vec3& in : cases) {
    SCOPED_TRACE(testing::Message() << in.x << "," << in.y << "," << in.z);
    const glm::quat q = Euler(in);
    const glm::vec3 out = EulerAngles(q);
    EXPECT_LT(Angle(Euler(out), q), 1e-2f);
    // Only X is determined at the pole, so it is the one angle compared with the input.
    EXPECT_NEAR(Mathf::DeltaAngle(out.x, in.x), 0.0f, 1e-2f);
  }
}

TEST(Quaternions, ZOnlyAnglesRoundTripForAnyInput) {
  // 7.5 is exact in binary, so the loop reaches 1080 without drift. X and Y must stay 0
  // throughout, with no flip to an equivalent triple.
  for (float z = -1080.0f; z <= 1080.0f; z += 7.5f) {
    SCOPED_TRACE(z);
    ExpectAnglesNear(EulerAngles(Euler(0, 0, z)), {0, 0, Mathf::Repeat(z, 360.0f)});
  }
  EXPECT_NEAR(EulerAngles(Euler(0, 0, -90)).z, 270.0f, 1e-3f);
  EXPECT_NEAR(EulerAngles(Euler(0, 0, 450)).z, 90.0f, 1e-3f);
}

TEST(Quaternions, AngleIsPreciseAndIgnoresSign) {
  EXPECT_NEAR(Angle(glm::quat(1, 0, 0, 0), Euler(0, 0, 30)), 30.0f, 1e-3f);
  EXPECT_NEAR(Angle(Euler(0, 0, 10), Euler(0, 0, 350)), 20.0f, 1e-3f);
  // A plain arccosine of the dot product would fail here: the cosine of half of 0.01 degrees
  // rounds to 1 in float, which reads as no angle at all.
  EXPECT_NEAR(Angle(glm::quat(1, 0, 0, 0), Euler(0, 0, 0.01f)), 0.01f, 1e-4f);
  const glm::quat q = Euler(20, 40, 60);
  EXPECT_NEAR(Angle(q, -q), 0.0f, 1e-3f);
}

TEST(Quaternions, SlerpClampsTAndTakesTheShortWay) {
  const glm::quat a = Euler(0, 0, 10), b = Euler(0, 0, 90);
  EXPECT_LT(Angle(Slerp(a, b, -0.5f), a), 1e-3f);
  EXPECT_LT(Angle(Slerp(a, b, 1.5f), b), 1e-3f);
  EXPECT_NEAR(EulerAngles(Slerp(a, b, 0.5f)).z, 50.0f, 1e-2f);
  // -b is the same rotation; the midpoint must not go the long way round.
  EXPECT_NEAR(EulerAngles(Slerp(a, -b, 0.5f)).z, 50.0f, 1e-2f);
  // The short way from 350 to 10 passes through 0; the long way would put the midpoint at 180.
  EXPECT_NEAR(EulerAngles(Slerp(Euler(0, 0, 350), Euler(0, 0, 10), 0.5f)).z, 0.0f, 1e-2f);
}

TEST(Quaternions, RotateTowardsNeverOvershoots) {
  struct Case {
    glm::quat from, to;
    float step;
  };
  const Case cases[] = {
      {Euler(0, 0, 0), Euler(0, 0, 170), 10},
      {Euler(0, 0, 350), Euler(0, 0, 20), 7},
      {Euler(10, 20, 30), Euler(-40, 100, 5), 3.3f},
  };
  for (const Case& c : cases) {
    glm::quat q = c.from;
    float remaining = Angle(q, c.to);
    int steps = 0;
    // The loop ends on exact equality, so the last step has to return the target itself and not
    // something very close to it.
    while (q != c.to && steps < 1000) {
      const glm::quat next = RotateTowards(q, c.to, c.step);
      EXPECT_LE(Angle(q, next), c.step + 1e-3f);
      const float left = Angle(next, c.to);
      // Each step must bring the target nearer, allowing for rounding.
      EXPECT_LT(left, remaining + 1e-4f);
      remaining = left;
      q = next;
      ++steps;
    }
    EXPECT_EQ(q, c.to) << "lands exactly on the target";
    // 170 degrees in steps of 10 need 17; one more is allowed for rounding.
    EXPECT_LE(steps, static_cast<int>(std::ceil(Angle(c.from, c.to) / c.step)) + 1);
  }
  EXPECT_EQ(RotateTowards(Euler(0, 0, 0), Euler(0, 0, 30), 90), Euler(0, 0, 30));
  // A negative step leaves the rotation where it is and does not turn it away from the target.
  EXPECT_LT(Angle(RotateTowards(Euler(0, 0, 0), Euler(0, 0, 30), -5), Euler(0, 0, 0)), 1e-3f);
}

TEST(Quaternions, LookRotationPointsForwardAndKeepsUp) {
  struct Case {
    glm::vec3 forward, up;
  };
  // Includes forward vectors that are not unit length, an up vector parallel or opposite to
  // forward, and a zero up. In those last cases up fixes no roll, so the loop checks only the
  // length and where Z points.
  const Case cases[] = {
      {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {0, 1, 0}}, {{1, 2, 3}, {0, 1, 0}},
      {{0, 1, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 0, 1}},  {{0, 0, 2}, {0, 0, 1}},  {{3, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    const glm::quat q = LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    MathExpect::Vec3Near(q * glm::vec3(0, 0, 1), glm::normalize(c.forward));
  }
  MathExpect::Vec3Near(LookRotation({1, 0, 0}, {0, 1, 0}) * glm::vec3(0, 1, 0), {0, 1, 0});
  // With X as up, the local Y axis must land on X, which shows that up controls the roll about
  // forward.
  MathExpect::Vec3Near(LookRotation({0, 0, 1}, {1, 0, 0}) * glm::vec3(0, 1, 0), {1, 0, 0});
  // A zero forward gives no direction and yields the identity; the glm constructor takes w first.
  EXPECT_EQ(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}
