#pragma once
// One hidden offscreen device for every render test in the process, a camera looking at
// the origin, and helpers to draw a frame and read its pixels back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "support/OffscreenDevice.h"
#include "engine/math/Color.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/RenderPipeline.h"

struct Rgba {
  int r, g, b, a;
};

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int WIDTH = 320;
  static constexpr int HEIGHT = 180;

  static Engine::GraphicsDevice& Device() { return OffscreenDevice<WIDTH, HEIGHT>(); }

  void SetUp() override {
    ASSERT_TRUE(pipeline.Initialize(Device()));
    camera.SetOrthographicSize(2.5f);  // 36 pixels per world unit at 180 pixels high
  }

  // Draws one frame: the world through the camera (with post effects), then reads it back.
  void Render(const std::function<void(Engine::Renderer2D&)>& draw, const Engine::Color& background = Engine::Color::black) {
    Device().BeginFrame();
    pipeline.BeginWorld(camera, background);
    draw(pipeline.Batch());
    pipeline.EndWorld();
    pixels = Device().ReadPixels();
    Device().Present();
  }

  // The pixel showing a world point.
  Rgba At(float x, float y) const {
    if (pixels.size() < static_cast<size_t>(WIDTH) * HEIGHT * 4) throw std::logic_error("no frame rendered yet");
    const glm::vec3 s = camera.WorldToScreenPoint({x, y, 0});
    const int px = std::clamp(static_cast<int>(s.x), 0, WIDTH - 1);
    const int py = std::clamp(HEIGHT - 1 - static_cast<int>(s.y), 0, HEIGHT - 1);
    const uint8_t* p = pixels.data() + (static_cast<size_t>(py) * WIDTH + px) * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  static int Brightness(const Rgba& c) { return c.r + c.g + c.b; }

  Engine::RenderPipeline pipeline;
  Engine::CameraProjection camera;
  std::vector<uint8_t> pixels;
};

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline ::testing::AssertionResult IsColor(const Rgba& c, int r, int g, int b, int tolerance = 8) {
  if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel " << c << " is not (" << r << ", " << g << ", " << b << ") within "
                                       << tolerance;
}
