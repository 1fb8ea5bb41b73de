/*
 * Checks AnimationCurve as a function of time built from keys, through its factory functions,
 * explicit keyframes and later edits. Evaluate joins neighbouring keys with a cubic shaped by
 * their tangents, and holds the end values outside the key range. Expected values are worked out
 * by hand from the Hermite formula. The last test covers the rule the evaluation rests on: keys
 * stay sorted, with one key per time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/math/AnimationCurve.h"

using namespace Engine;

TEST(AnimationCurve, LinearIsAStraightLineClampedAtTheEnds) {
  struct Case {
    float t0, v0, t1, v1;
  };
  for (const Case& c : {Case{0, 0, 2, 4}, Case{0, 1, 1, 0}, Case{-1, 5, 3, -3}, Case{10, 2, 10.5f, 2.5f}}) {
    const AnimationCurve curve = AnimationCurve::Linear(c.t0, c.v0, c.t1, c.v1);
    for (int i = 0; i <= 20; ++i) {
      const float t = c.t0 + (c.t1 - c.t0) * i / 20.0f;
      EXPECT_NEAR(curve.Evaluate(t), c.v0 + (c.v1 - c.v0) * i / 20.0f, 1e-4f) << "t=" << t;
    }
    // Exact comparison is right here: outside the range the end key's own value comes back, with
    // no interpolation.
    EXPECT_EQ(curve.Evaluate(c.t0 - 5), c.v0);
    EXPECT_EQ(curve.Evaluate(c.t1 + 5), c.v1);
  }
}

TEST(AnimationCurve, EaseInOutHasFlatEndsAndMeetsHalfwayInTheMiddle) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(1, 0, 3, 10);
  EXPECT_NEAR(curve.Evaluate(2), 5.0f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 1.5625f, 1e-5f);  // 10 * (3u^2 - 2u^3) at u = 0.25
  // u = 0.75 gives 10 * (1.6875 - 0.84375) = 8.4375, the mirror image of the value at 0.25.
  EXPECT_NEAR(curve.Evaluate(2.5f), 8.4375f, 1e-5f);
  // At u = 0.005 the eased value is about 0.00075, where a straight line would already be at 0.05.
  EXPECT_LT(curve.Evaluate(1.01f), 0.001f);  // slope 0 at the start
  EXPECT_GT(curve.Evaluate(2.99f), 9.999f);
  EXPECT_EQ(curve.Evaluate(0), 0.0f);
  EXPECT_EQ(curve.Evaluate(4), 10.0f);
}

TEST(AnimationCurve, HermiteScalesTangentsByKeySpacing) {
  // Slope +1 leaving (0, 0) and -1 arriving at (2, 0): a hump whose quarter point is
  // 0.140625 * 2 + 0.046875 * 2 = 0.375 once the tangents are scaled by the spacing of 2.
  const AnimationCurve curve{Keyframe{0, 0, 0, 1}, Keyframe{2, 0, -1, 0}};
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.375f, 1e-5f);
  // At the middle each tangent, scaled to 2 and -2, adds 0.125 * 2 = 0.25, which makes 0.5.
  EXPECT_NEAR(curve.Evaluate(1), 0.5f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 0.375f, 1e-5f);
  EXPECT_NEAR((curve.Evaluate(1e-3f) - curve.Evaluate(0)) / 1e-3f, 1.0f, 1e-2f);  // leaves at slope 1

  // The default shake strength: from 1 at 0 down to 0 at 1.
  const AnimationCurve fade = AnimationCurve::Linear(0, 1, 1, 0);
  EXPECT_NEAR(fade.Evaluate(0.25f), 0.75f, 1e-6f);
}

TEST(AnimationCurve, StepsConstantsAndDegenerateCurves) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite outgoing tangent marks a step: the segment holds 1 until the next key's time and
  // takes 3 exactly there. Put into the cubic, infinity would give no usable value.
  const AnimationCurve stepped{Keyframe{0, 1, 0, inf}, Keyframe{1, 3, 0, 0}};
  EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(stepped.Evaluate(1), 3.0f);

  const AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 9.0f}) EXPECT_EQ(constant.Evaluate(t), 7.0f);

  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  // Both keys would fall at time 2, and a curve holds one key per time, so a single key remains.
  EXPECT_EQ(AnimationCurve::Linear(2, 4, 2, 9).Length(), 1u);
  const AnimationCurve single{Keyframe{0.5f, 4, 0, 0}};
  EXPECT_EQ(single.Evaluate(-3), 4.0f);
  EXPECT_EQ(single.Evaluate(3), 4.0f);
  // A NaN time yields 0 instead of passing NaN on to the caller.
  EXPECT_EQ(AnimationCurve::Linear(0, 0, 1, 1).Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  // AddKey returns the index where the key landed, so time 0 goes in front of time 2 and gets
  // index 0 as well.
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 10), 1);
  EXPECT_EQ(curve.AddKey(3, 30), 3);
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // one key per time
  ASSERT_EQ(curve.Length(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(curve[i].time, static_cast<float>(i));
  // Still 10 and not 99: the refused key left the existing one alone.
  EXPECT_EQ(curve.Evaluate(1), 10.0f);
  curve.RemoveKey(1);
  EXPECT_EQ(curve.Length(), 3u);
  // Three keys remain, so index 3 is one past the last valid index.
  EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
  const AnimationCurve unsorted{Keyframe{1, 1}, Keyframe{0, 0}};
  EXPECT_EQ(unsorted[0].time, 0.0f);
}
