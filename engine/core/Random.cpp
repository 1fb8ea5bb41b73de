/*
 * Draws all its numbers from one static Mersenne Twister, which runs from a fixed seed until Seed
 * is called. The draws share one sequence, so an added or reordered draw changes those after it.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

struct Generator {
  std::mt19937 engine{12345u};
  uint32_t seed = 12345u;
};

Generator& Gen() {
  static Generator g;
  return g;
}

}  // namespace

void Random::Seed(uint32_t seed) {
  Gen().seed = seed;
  Gen().engine.seed(seed);
}

uint32_t Random::CurrentSeed() { return Gen().seed; }

int Random::Range(int min, int max) {
  // Returns without a draw, so the sequence does not advance.
  if (max <= min) return min;
  // Widened first, as max - min can exceed an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
  uint64_t r;
  // For a span of 101 the limit is 4294967228, so the top 68 values are drawn again.
  do r = Gen().engine();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(Gen().engine()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 6.2831853f);
  // The root spreads points evenly by area: half of them land beyond radius 0.707.
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec2 Random::OnUnitCircle() {
  const float angle = Range(0.0f, 6.2831853f);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace Engine
