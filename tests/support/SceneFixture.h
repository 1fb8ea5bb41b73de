#pragma once
// A headless scene stepped at a fixed frame time, so a test reads like the behaviour it
// checks: build objects, act, Step(1.0), expect.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float FRAME_TIME = 1.0f / 60.0f;

  SceneFixture() { Engine::Random::Seed(1); }

  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene.Frame(FRAME_TIME);
  }
  // Steps whole frames covering `seconds` of real time.
  void Step(float seconds) { StepFrames(static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-4f))); }

  Engine::Scene scene;
};
