/*
 * Checks the easing functions numerically through Eases::Evaluate, which takes an ease, a time and
 * optionally an overshoot. One test sweeps a hand-kept list of eases for exact end points, and
 * another compares midpoints with known values. The remaining two sample the curves to check
 * overshoot and the symmetry between In and Out forms. Each test is independent and keeps no
 * state, and SCOPED_TRACE names the ease in a failure inside a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

// This list is kept by hand, so an ease added to the enumeration gets its end points checked once
// it is also added here.
constexpr Ease ALL[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : ALL) {
    SCOPED_TRACE(Eases::Name(e));
    // The comparison is exact, without tolerance: a result of 0.9999999 at time 1 would leave an
    // animated value just short of its target.
    EXPECT_EQ(Eases::Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Eases::Evaluate(e, 1), 1.0f);
    // Out of range times clamp rather than extrapolate.
    EXPECT_EQ(Eases::Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Eases::Evaluate(e, 1.5f), 1.0f);
  }
}

TEST(Ease, HalfwayValuesFollowThePennerFormulas) {
  struct Case {
    Ease ease;
    float half;
  };
  // The values follow from the formulas at t = 0.5. InExpo is 2^(10 * 0.5 - 10) = 2^-5 = 0.03125,
  // and OutExpo is 1 - 0.03125 = 0.96875. OutBounce falls in its second arc: 7.5625 * (0.5 -
  // 6/11)^2 + 0.75 = 0.765625. InElastic and InBack are negative because they dip below the start
  // first.
  const Case cases[] = {
      {Ease::Linear, 0.5f},          {Ease::InSine, 0.29289322f},    {Ease::OutSine, 0.70710678f},
      {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},      {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},
      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},  {Ease::InBack, -0.0876975f},
      {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},        {Ease::OutBounce, 0.765625f},
      {Ease::InBounce, 0.234375f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Eases::Name(c.ease));
    EXPECT_NEAR(Eases::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
  }
}

TEST(Ease, BackEasesOvershootAndTheOvershootIsAdjustable) {
  // The extremes start on the far side, highest at 0 and the lowest values at 1, so the samples
  // have to push them past the end points.
  float highest = 0, lowest = 1, lowestInOut = 1;
  // The bound is inclusive, so the 101 samples cover both t = 0 and t = 1.
  for (int i = 0; i <= 100; ++i) {
    const float t = i / 100.0f;
    highest = std::max(highest, Eases::Evaluate(Ease::OutBack, t));
    lowest = std::min(lowest, Eases::Evaluate(Ease::InBack, t));
    lowestInOut = std::min(lowestInOut, Eases::Evaluate(Ease::InOutBack, t));
  }
  // About 10% past the end with the standard overshoot.
  EXPECT_NEAR(highest, 1.1f, 0.01f);
  EXPECT_NEAR(lowest, -0.1f, 0.01f);
  EXPECT_LT(lowestInOut, 0.0f);
  // No overshoot at all makes OutBack a plain cubic.
  EXPECT_NEAR(Eases::Evaluate(Ease::OutBack, 0.5f, 0), Eases::Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
  // At t = 0.8 the curve is already past 1. With overshoot 3 it gives 1 + 4 * (-0.2)^3 + 3 *
  // (-0.2)^2 = 1.088, against about 1.046 with the standard one.
  EXPECT_GT(Eases::Evaluate(Ease::OutBack, 0.8f, 3), Eases::Evaluate(Ease::OutBack, 0.8f));
}

TEST(Ease, InEasesMirrorTheirOutEases) {
  const std::pair<Ease, Ease> pairs[] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                                         {Ease::InCubic, Ease::OutCubic}, {Ease::InExpo, Ease::OutExpo},
                                         {Ease::InBack, Ease::OutBack},   {Ease::InBounce, Ease::OutBounce},
                                         {Ease::InElastic, Ease::OutElastic}};
  for (const auto& [in, out] : pairs) {
    SCOPED_TRACE(Eases::Name(in));
    // An In ease is its Out ease turned by half a turn about the middle. For InQuad at 0.3: 0.3^2
    // = 0.09, and OutQuad at 0.7 is 0.91, so 1 - 0.91 gives 0.09 again.
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_NEAR(Eases::Evaluate(in, t), 1 - Eases::Evaluate(out, 1 - t), 1e-5f);
  }
}

}  // namespace
