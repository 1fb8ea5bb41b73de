#pragma once
// A colour ramp over 0..1 with separate colour and alpha keys, at most MAX_KEYS of each.
// Keys live in fixed arrays: copying or evaluating a gradient never touches the heap.
#include <array>
#include <cstddef>
#include <span>

#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
  Color color;  // alpha ignored; alpha comes from the alpha keys
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys, first/last key's value outside them
  Fixed,  // the value of the first key whose time is greater than t (the last key past it)
};

class Gradient {
 public:
  static constexpr std::size_t MAX_KEYS = 8;

  // White and opaque everywhere.
  Gradient();
  Gradient(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  // Keys are sorted by time (stable for equal times). An empty list means white, or opaque.
  // More than MAX_KEYS throws std::invalid_argument and leaves the gradient unchanged.
  void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);

  Color Evaluate(float time) const;

  std::span<const GradientColorKey> ColorKeys() const { return {m_ColorKeys.data(), m_ColorCount}; }
  std::span<const GradientAlphaKey> AlphaKeys() const { return {m_AlphaKeys.data(), m_AlphaCount}; }

  GradientMode mode = GradientMode::Blend;

 private:
  std::array<GradientColorKey, MAX_KEYS> m_ColorKeys{};
  std::array<GradientAlphaKey, MAX_KEYS> m_AlphaKeys{};
  std::size_t m_ColorCount = 0;
  std::size_t m_AlphaCount = 0;
};

}  // namespace Engine
