/*
 * Checks the Mathf helpers, mostly with tables of inputs and hand-computed results. The stepping
 * functions are run in loops instead, feeding each result back in, because their promises concern
 * the whole path: no step too long, no overshoot, and an exact landing. Loops that wait for the
 * target are capped, so a function that never arrives fails the test and does not hang it.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

using namespace Engine;

TEST(Mathf, DeltaAngleWrapsIntoHalfOpenRange) {
  struct Case {
    float current, target, expected;
  };
  // Results lie above -180 and up to 180 inclusive, so half a turn comes out as +180 from either
  // side, and 180.5 becomes -179.5.
  const Case cases[] = {
      {0, 90, 90},   {0, 270, -90},  {350, 10, 20},   {10, 350, -20},    {0, 180, 180},
      {180, 0, 180}, {0, -180, 180}, {720, 0, 0},     {-1080, 45, 45},   {0, 540, 180},
      {90, -90, 180}, {-170, 170, -20}, {0, 180.5f, -179.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current << " -> " << c.target;
  }
}

TEST(Mathf, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat wraps negatives upwards, so -0.5 with length 2 gives 1.5. PingPong has a period of
  // twice the length: 7.25 leaves 3.25 of 4 and folds back to 4 - 3.25 = 0.75. At t equal to the
  // length, Repeat is already 0 while PingPong peaks.
  const Case cases[] = {
      {0, 2, 0, 0},     {1, 2, 1, 1},     {2, 2, 0, 2},    {3, 2, 1, 1},   {4, 2, 0, 0},
      {5, 2, 1, 1},     {-1, 2, 1, 1},    {-0.5f, 2, 1.5f, 0.5f}, {7.25f, 2, 1.25f, 0.75f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << "Repeat " << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << "PingPong " << c.t;
  }
  EXPECT_NEAR(Mathf::Repeat(370, 360), 10, 1e-4f);
  EXPECT_NEAR(Mathf::Repeat(-10, 360), 350, 1e-4f);
}

TEST(Mathf, MoveTowardsLandsExactlyWithoutPassing) {
  struct Case {
    float from, to, step;
  };
  // Covers going up, going down, starting on the target, and a gap far smaller than the step.
  for (const Case& c : {Case{0, 1, 0.3f}, Case{5, -2, 0.7f}, Case{1, 1, 0.5f}, Case{0, 1e-7f, 1}}) {
    float v = c.from;
    // The exact comparison is deliberate: the last step must return the target itself, as in 0.3,
    // 0.6, 0.9, 1.
    for (int i = 0; i < 100 && v != c.to; ++i) {
      const float next = Mathf::MoveTowards(v, c.to, c.step);
      EXPECT_LE(std::abs(next - v), c.step + 1e-6f);
      EXPECT_LE(std::abs(c.to - next), std::abs(c.to - v));
      v = next;
    }
    EXPECT_EQ(v, c.to);
  }
}

TEST(Mathf, MoveTowardsAngleGoesTheShortWayAndLandsOnTarget) {
  float a = 350;
  int steps = 0;
  while (Mathf::DeltaAngle(a, 10) != 0.0f && steps < 100) {
    const float next = Mathf::MoveTowardsAngle(a, 10, 4);
    // Measured as a signed angle, so the check holds even if the raw value passes 360 on the way.
    const float turned = Mathf::DeltaAngle(a, next);
    EXPECT_GT(turned, 0.0f) << "through 0, not back through 180";
    EXPECT_LE(turned, 4.0f + 1e-4f);
    a = next;
    ++steps;
  }
  // From 350 to 10 is 20 degrees the short way, so steps of 4 need exactly 5.
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(Mathf::MoveTowardsAngle(8, 10, 4), 10.0f);
  EXPECT_EQ(Mathf::MoveTowardsAngle(368, 10, 4), 10.0f);  // within a step: the target as given
  // 350 + 20 * 0.5 = 360; the result is not wrapped back to 0.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float from, to, smoothTime, dt, velocity;
  };
  // The fourth case has a frame ten times as long as the smooth time, and the fifth starts with a
  // high velocity; both could easily carry the value past the target.
  const Case cases[] = {
      {0, 10, 0.3f, 1.0f / 60, 0},  {10, -5, 0.1f, 1.0f / 30, 0}, {0, 1, 1.0f, 0.02f, 0},
      {0, 1, 0.05f, 0.5f, 0},       {0, 1, 0.2f, 1.0f / 60, 50},  // already rushing toward it
      {3, 3, 0.2f, 1.0f / 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " smoothTime " << c.smoothTime);
    float v = c.from, vel = c.velocity;
    // Multiplying by the direction lets one check serve rising and falling cases. When both ends
    // are equal, Sign gives 1.
    const float dir = Mathf::Sign(c.to - c.from);
    for (float t = 0; t < c.smoothTime * 15; t += c.dt) {
      v = Mathf::SmoothDamp(v, c.to, vel, c.smoothTime, c.dt);
      ASSERT_LE((v - c.to) * dir, 0.0f) << "passed the target at t=" << t;
    }
    // The tolerance grows with the distance covered, but never falls below 1e-3.
    EXPECT_NEAR(v, c.to, 1e-3f * std::max(1.0f, std::abs(c.to - c.from)));
  }
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
  float v = 0, vel = 0;
  // This overload takes the maximum speed, 2, before the time step. Sixty frames make one second,
  // so v can gain about 2 units, less what the start-up costs.
  for (int i = 0; i < 60; ++i) v = Mathf::SmoothDamp(v, 100, vel, 0.1f, 2.0f, 1.0f / 60);
  EXPECT_LT(v, 2.2f);  // about maxSpeed * 1 s
  EXPECT_GT(v, 1.5f);
  float vel2 = 3;
  // With no time passed, value and velocity must both stay put; deriving the velocity from
  // distance over time would divide by zero.
  EXPECT_EQ(Mathf::SmoothDamp(5, 10, vel2, 0.2f, 0.0f), 5.0f);
  EXPECT_EQ(vel2, 3.0f);
}

TEST(Mathf, InterpolationAndSmallHelpers) {
  EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
  EXPECT_EQ(Mathf::Lerp(2, 4, -1), 2.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
  // The ends may be reversed: (3.5 - 4) / (2 - 4) = 0.25. Equal ends, checked next, give 0 and not
  // 0 / 0.
  EXPECT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
  EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, 1e-5f);
  EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
  // Zero counts as positive, negative zero included, so Sign never returns 0.
  EXPECT_EQ(Mathf::Sign(0), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3), -1.0f);
  // The tolerance absorbs rounding in the last digits only; 1e-6 already differs from zero.
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
  EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
  // Rounds towards minus infinity, where a plain cast to int would give 0.
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  EXPECT_NEAR(180 * Mathf::Deg2Rad, 3.14159265f, 1e-6f);
  EXPECT_NEAR(Mathf::PI * Mathf::Rad2Deg, 180.0f, 1e-4f);
}
