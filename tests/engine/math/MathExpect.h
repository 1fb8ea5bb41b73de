/*
 * Each component gets its own non-fatal check, so one call reports every component that is off and
 * the test goes on.
 */
#pragma once
// Component-wise near-equality checks shared by the math tests.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"

namespace MathExpect {

// A failure is reported at the lines below and not at the caller, so table-driven tests add
// SCOPED_TRACE to tell which case failed.
inline void ColorNear(const Engine::Color& actual, const Engine::Color& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

inline void Vec2Near(const glm::vec2& actual, const glm::vec2& expected, float tol = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

inline void Vec3Near(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace MathExpect
