#pragma once
// The glow of an image, made at a quarter of its size and below in four passes:
//   1. the bright parts at a quarter size (each pixel the mean of a 4x4 block, thresholded);
//   2. levels 1/8 and 1/16 side by side, each filtered straight from the quarter image;
//   3. the spread of the two coarsest levels (1/16 and 1/32), both from the 1/16 level;
//   4. the glow: every level smoothed back up, weighted by `scatter` and coloured, in one pass.
// It looks like a chain that halves the image level by level and blends each level back into
// the one above (the glow of a point differs by under 1 % of its peak) but takes four passes
// instead of eight: a software rasteriser waits for every pass to finish before the next, and
// a GPU pays for each switch of target.
#include <array>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

namespace Engine {

struct BloomSettings {
  bool enabled = false;
  float threshold = 0.9f;  // brightness where blooming starts (with a soft knee below it)
  float intensity = 1;
  float scatter = 0.7f;  // 0..1: how far the glow spreads
  Color color = Color::white;
  // The colour tints the glow only while overridden; otherwise the glow is white.
  bool colorOverride = false;

  Color Tint() const { return colorOverride ? color : Color::white; }
};

// One axis of a separable filter as bilinear taps (each reads two neighbouring pixels at
// once): offsets in pixels of the image read, from the centre of the pixel written.
struct FilterTaps {
  static constexpr int MAX = 5;
  int count = 0;
  std::array<float, MAX> offsets{};
  std::array<float, MAX> weights{};
};

class BloomChain {
 public:
  static constexpr int MAX_LEVELS = 4;  // the quarter-size image and three coarser ones

  BloomChain();
  // Needs a current context. highPrecision: the levels are kept in 16-bit floats.
  bool Initialize(bool highPrecision);

  // The glow of `source` (a texture of `size` pixels) times the bloom's colour and
  // intensity, at a quarter size, 8 bits a channel (what it adds beyond 1 is white anyway);
  // null when a target cannot be made. invert: the image is shown as its negative, and the
  // negative is what glows.
  const RenderTarget* Run(unsigned source, glm::ivec2 size, const BloomSettings& bloom, bool invert,
                          unsigned vertexArray);

 private:
  // Draws a filtered copy of `region` of `source` into the viewport `target` of the bound framebuffer.
  void Filter(const RenderTarget& source, glm::ivec4 region, glm::ivec4 target, const FilterTaps& taps,
              unsigned vertexArray);

  bool m_HighPrecision = false;
  Shader m_Prefilter, m_Filter, m_Glow;
  FilterTaps m_FirstLevel, m_SecondLevel, m_SecondSpread, m_ThirdLevel;
  RenderTarget m_Bright;  // 1: the bright parts at a quarter size
  RenderTarget m_Levels;  // 2: levels 1 and 2
  RenderTarget m_Spread;  // 3: levels 2 and 3, spread
  RenderTarget m_Result;  // 4: the glow
};

}  // namespace Engine
