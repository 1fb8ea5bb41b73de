#pragma once
// The glow of an image, in four passes at a quarter of its size and below:
//   1. the bright parts, shrunk to a quarter (each pixel the mean of a 4x4 block, thresholded);
//   2. three coarser levels (1/8, 1/16, 1/32) into one texture, each straight from the first;
//   3. the glow: every level smoothed back up and weighted by `scatter`, in one pass;
// the caller adds the glow to the image (4). A chain that halved and re-blended level by level
// looks the same but takes ten passes; a software rasteriser pays for each pass it waits on,
// and a GPU for each render target it switches to.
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

class BloomChain {
 public:
  static constexpr int MAX_LEVELS = 4;  // the quarter-size image and three coarser ones
  // Taps along one axis of the coarsest level's filter (it spans 30 quarter-size pixels).
  static constexpr int MAX_TAPS = 15;

  BloomChain();
  // Needs a current context. False when a shader cannot run on this GPU.
  bool Initialize(bool highPrecision);

  // The glow of `source` (a texture of `size` pixels), or null when a target cannot be made.
  // invert: the image is shown as its negative, and the negative is what glows.
  const RenderTarget* Run(unsigned source, glm::ivec2 size, const BloomSettings& bloom, bool invert,
                          unsigned vertexArray);

  // One axis of a level's filter over the quarter-size image, as bilinear taps (each the mean
  // of two neighbouring pixels): offsets in its pixels from the level's pixel centre.
  struct Kernel {
    int taps = 0;
    std::array<float, MAX_TAPS> offsets{};
    std::array<float, MAX_TAPS> weights{};
  };
  static Kernel LevelKernel(int level);

 private:
  int LevelCount(glm::ivec2 quarter) const;

  bool m_HighPrecision = false;
  Shader m_Prefilter, m_Level, m_Glow;
  std::array<Kernel, MAX_LEVELS> m_Kernels;
  RenderTarget m_Bright;  // 1: the bright parts at a quarter size
  RenderTarget m_Levels;  // 2: the coarser levels side by side
  RenderTarget m_Result;  // 3: the glow, at a quarter size
};

}  // namespace Engine
