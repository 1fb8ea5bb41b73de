/*
 * Checks Gradient, which evaluates colour keys and alpha keys as two independent tracks and joins
 * the results into one Color. Blend mode interpolates between keys and Fixed mode steps from one
 * to the next; in both, times outside the keys take the nearest end. The last test covers the key
 * limit and what an empty track stands for.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/math/Gradient.h"
#include "tests/engine/math/MathExpect.h"

using namespace Engine;

namespace GradientTest {

struct Sample {
  float time;
  Color expected;
};

}  // namespace GradientTest

using GradientTest::Sample;

TEST(Gradient, DefaultIsOpaqueWhite) {
  const Gradient g;
  for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_EQ(g.Evaluate(t), Color::white);
}

TEST(Gradient, BlendInterpolatesColourAndAlphaKeysSeparately) {
  // The colour keys' own alpha plays no part; the alpha keys sit at other times.
  const GradientColorKey colours[] = {{Color::blue.WithAlpha(0), 0.8f}, {Color::red.WithAlpha(0), 0.2f}};
  const GradientAlphaKey alphas[] = {{1, 0}, {0, 1}};
  const Gradient g(colours, alphas);
  // At 0.65 the colour is (0.65 - 0.2) / 0.6 = 0.75 of the way from red to blue, while alpha,
  // running from 0 to 1, is 1 - 0.65 = 0.35.
  const Sample samples[] = {
      {-0.5f, {1, 0, 0, 1}},  {0, {1, 0, 0, 1}},         {0.1f, {1, 0, 0, 0.9f}}, {0.2f, {1, 0, 0, 0.8f}},
      {0.5f, {0.5f, 0, 0.5f, 0.5f}}, {0.65f, {0.25f, 0, 0.75f, 0.35f}}, {0.9f, {0, 0, 1, 0.1f}},
      {1, {0, 0, 1, 0}},      {1.5f, {0, 0, 1, 0}},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.time);
    MathExpect::ColorNear(g.Evaluate(s.time), s.expected);
  }
}

TEST(Gradient, FixedTakesTheFirstKeyAfterTheTime) {
  const GradientColorKey colours[] = {{Color::red, 0.25f}, {Color::green, 0.5f}, {Color::blue, 1}};
  const GradientAlphaKey alphas[] = {{0.2f, 0.4f}, {0.6f, 0.7f}};
  const Gradient g(colours, alphas, GradientMode::Fixed);
  // A key's value applies up to but not including its own time, so 0.25 already gives green. Past
  // the last key its value holds, which is why alpha stays 0.6 from 0.4 onwards.
  const Sample samples[] = {
      {0, {1, 0, 0, 0.2f}},    {0.25f, {0, 1, 0, 0.2f}}, {0.3f, {0, 1, 0, 0.2f}}, {0.4f, {0, 1, 0, 0.6f}},
      {0.5f, {0, 0, 1, 0.6f}}, {0.69f, {0, 0, 1, 0.6f}}, {0.7f, {0, 0, 1, 0.6f}}, {1, {0, 0, 1, 0.6f}},
      {3, {0, 0, 1, 0.6f}},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.time);
    MathExpect::ColorNear(g.Evaluate(s.time), s.expected);
  }
}

TEST(Gradient, KeyLimitsAndEmptyLists) {
  // Eight keys are the most a track takes, and keys may share a time.
  std::vector<GradientColorKey> eight(8, GradientColorKey{Color::red, 0.5f});
  std::vector<GradientAlphaKey> nine(9, GradientAlphaKey{0.5f, 0.5f});
  Gradient g;
  g.SetKeys(eight, {});
  EXPECT_EQ(g.ColorKeys().size(), 8u);
  MathExpect::ColorNear(g.Evaluate(0.1f), Color::red);  // no alpha keys: opaque
  EXPECT_THROW(g.SetKeys({}, nine), std::invalid_argument);
  // Had the empty colour list been stored before the alpha count was checked, this would be white.
  MathExpect::ColorNear(g.Evaluate(0.1f), Color::red);  // unchanged by the failed call

  const GradientAlphaKey half[] = {{0.5f, 0}};
  g.SetKeys({}, half);
  MathExpect::ColorNear(g.Evaluate(0.7f), Color::white.WithAlpha(0.5f));  // no colour keys: white
}
