#pragma once
// The game's one random generator, seeded once per run so scripted runs repeat exactly.
// Integer ranges exclude the upper bound; real ranges include both ends.
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

class Random {
 public:
  static void Seed(uint32_t seed);
  static uint32_t CurrentSeed();

  // min <= r < max; returns min when max <= min.
  static int Range(int min, int max);
  // min <= r <= max.
  static float Range(float min, float max);
  // 0 <= r <= 1.
  static float Value();
  // A whole number from 0 to 100 inclusive; a chance c succeeds when c > ChanceRoll().
  static int ChanceRoll() { return Range(0, 101); }
  static glm::vec2 InsideUnitCircle();
  static glm::vec2 OnUnitCircle();
};

}  // namespace Engine
