// The glow made in four passes must look like the chain it stands for: the image halved level
// by level (each pixel the mean of four bilinear reads a pixel apart), then every level blended
// back into the one above (1 - scatter of its own, scatter of the smoothed level below). The
// reference here computes that chain on the CPU, on a picture with bright squares in the
// middle, on an edge and in a corner (a level read past its edge would leak into its neighbours).
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/BloomChain.h"

using namespace Engine;

namespace {

constexpr int SOURCE_W = 1280, SOURCE_H = 720;

struct Image {
  int w = 0, h = 0;
  std::vector<float> v;  // one channel: the squares are white, so every channel is alike
  Image(int width, int height) : w(width), h(height), v(static_cast<size_t>(width) * height, 0.0f) {}
  float& At(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
  float At(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }
  // Bilinear read at (x, y) in pixels (pixel centres at +0.5), clamped at the edges.
  float Sample(float x, float y) const {
    x = std::clamp(x - 0.5f, 0.0f, static_cast<float>(w - 1));
    y = std::clamp(y - 0.5f, 0.0f, static_cast<float>(h - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    return (At(x0, y0) * (1 - fx) + At(x1, y0) * fx) * (1 - fy) + (At(x0, y1) * (1 - fx) + At(x1, y1) * fx) * fy;
  }
  // The mean of four bilinear reads `d` pixels of this image off diagonally, at the centre of
  // pixel (x, y) of an image of size (w2, h2) laid over this one.
  float Taps(int x, int y, int w2, int h2, float d) const {
    const float cx = (static_cast<float>(x) + 0.5f) * static_cast<float>(w) / static_cast<float>(w2);
    const float cy = (static_cast<float>(y) + 0.5f) * static_cast<float>(h) / static_cast<float>(h2);
    return 0.25f * (Sample(cx - d, cy - d) + Sample(cx + d, cy - d) + Sample(cx - d, cy + d) + Sample(cx + d, cy + d));
  }
};

struct Square {
  int x, y, size;
};

Image SourcePicture(const std::vector<Square>& squares) {
  Image image(SOURCE_W, SOURCE_H);
  for (const Square& s : squares)
    for (int y = s.y; y < s.y + s.size; ++y)
      for (int x = s.x; x < s.x + s.size; ++x) image.At(x, y) = 1.0f;
  return image;
}

// What glows of a brightness b: above the threshold, with a soft knee of half the threshold.
float Thresholded(float b, float threshold) {
  const float knee = threshold * 0.5f;
  float soft = std::clamp(b - threshold + knee, 0.0f, 2.0f * knee);
  soft = soft * soft / (4.0f * knee + 1e-5f);
  return b * std::max(soft, b - threshold) / std::max(b, 1e-5f);
}

Image ReferenceGlow(const Image& source, const BloomSettings& bloom) {
  std::vector<Image> levels;
  Image quarter(source.w / 4, source.h / 4);
  for (int y = 0; y < quarter.h; ++y)
    for (int x = 0; x < quarter.w; ++x)
      quarter.At(x, y) = Thresholded(source.Taps(x, y, quarter.w, quarter.h, 1.0f), bloom.threshold);
  levels.push_back(quarter);
  while (levels.size() < 4 && levels.back().h > 24) {
    const Image& above = levels.back();
    Image next(above.w / 2, above.h / 2);
    for (int y = 0; y < next.h; ++y)
      for (int x = 0; x < next.w; ++x) next.At(x, y) = above.Taps(x, y, next.w, next.h, 1.0f);
    levels.push_back(next);
  }
  Image blended = levels.back();
  for (int i = static_cast<int>(levels.size()) - 2; i >= 0; --i) {
    Image up = levels[static_cast<size_t>(i)];
    for (int y = 0; y < up.h; ++y)
      for (int x = 0; x < up.w; ++x)
        up.At(x, y) = (1 - bloom.scatter) * up.At(x, y) + bloom.scatter * blended.Taps(x, y, up.w, up.h, 0.5f);
    blended = up;
  }
  for (float& v : blended.v) v = std::min(v * bloom.intensity, 1.0f);
  return blended;
}

class BloomChainTest : public RenderFixture {
 protected:
  // The chain's glow of the picture, read back (red channel, 0..1).
  Image GpuGlow(const Image& picture, const BloomSettings& bloom) {
    RenderTarget source;
    EXPECT_TRUE(source.Ensure(SOURCE_W, SOURCE_H, false));
    std::vector<uint8_t> rgba(static_cast<size_t>(SOURCE_W) * SOURCE_H * 4);
    for (size_t i = 0; i < picture.v.size(); ++i)
      std::fill_n(rgba.begin() + static_cast<ptrdiff_t>(i * 4), 4, static_cast<uint8_t>(picture.v[i] * 255.0f));
    glBindTexture(GL_TEXTURE_2D, source.Texture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SOURCE_W, SOURCE_H, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());

    BloomChain chain;
    EXPECT_TRUE(chain.Initialize(Device().SupportsHalfFloatTargets()));
    unsigned vao = 0;
    glGenVertexArrays(1, &vao);
    glDisable(GL_BLEND);
    const RenderTarget* glow = chain.Run(source.Texture(), {SOURCE_W, SOURCE_H}, bloom, false, vao);
    Image result(SOURCE_W / 4, SOURCE_H / 4);
    EXPECT_NE(glow, nullptr);
    if (glow) {
      EXPECT_EQ(glow->Width(), result.w);
      EXPECT_EQ(glow->Height(), result.h);
      std::vector<uint8_t> pixels(static_cast<size_t>(result.w) * result.h * 4);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, glow->Framebuffer());
      glReadPixels(0, 0, result.w, result.h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
      for (size_t i = 0; i < result.v.size(); ++i) result.v[i] = pixels[i * 4] / 255.0f;
    }
    glDeleteVertexArrays(1, &vao);
    Device().BindDefaultFramebuffer();
    return result;
  }
};

}  // namespace

TEST_F(BloomChainTest, TheGlowLooksLikeTheImageHalvedLevelByLevelAndBlendedBackUp) {
  BloomSettings bloom;
  bloom.enabled = true;
  bloom.threshold = 0.5f;
  bloom.intensity = 1.5f;
  // In the middle, on the right edge, in the top left corner, and a thin line two pixels wide.
  const Image picture = SourcePicture({{600, 340, 16}, {1268, 200, 12}, {0, 704, 16}, {300, 100, 2}});
  const Image expected = ReferenceGlow(picture, bloom);
  const Image glow = GpuGlow(picture, bloom);
  ASSERT_EQ(glow.v.size(), expected.v.size());

  float peak = 0, worst = 0, worstInside = 0, total = 0;
  int worstAt = 0;
  for (size_t i = 0; i < glow.v.size(); ++i) {
    peak = std::max(peak, expected.v[i]);
    const float d = std::abs(glow.v[i] - expected.v[i]);
    total += d;
    if (d > worst) worst = d, worstAt = static_cast<int>(i);
    const int x = static_cast<int>(i) % glow.w, y = static_cast<int>(i) / glow.w;
    if (x >= 8 && y >= 8 && x < glow.w - 8 && y < glow.h - 8) worstInside = std::max(worstInside, d);
  }
  ASSERT_GT(peak, 0.3f) << "the squares glow";
  // 1 % of the peak for standing in for the level-by-level blending, and 8-bit rounding. Near
  // the edges 4 %: a level read past its edge repeats its edge pixel, and the two chains repeat
  // it at different levels.
  EXPECT_LT(worstInside, 0.01f * peak + 1.5f / 255.0f);
  EXPECT_LT(worst, 0.04f * peak + 1.5f / 255.0f) << "at " << worstAt % glow.w << ", " << worstAt / glow.w;
  EXPECT_LT(total / static_cast<float>(glow.v.size()), 0.5f / 255.0f);
  // Far from every square (the left edge at the height of the right one) nothing glows.
  EXPECT_LT(glow.At(0, 50), 1.0f / 255.0f);
}
