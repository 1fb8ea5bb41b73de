#pragma once
// The UI fixture's canvas drawn on a hidden 480x270 offscreen window, one canvas unit a
// pixel, with probes of the pixels it leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/OffscreenDevice.h"
#include "support/UiFixture.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRenderPass.h"

struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) {
  return os << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

class UiRenderFixture : public UiFixture {
 protected:
  static constexpr int WIDTH = 480;
  static constexpr int HEIGHT = 270;

  static Engine::GraphicsDevice& Device() { return OffscreenDevice<WIDTH, HEIGHT>(); }

  void SetUp() override {
    ASSERT_TRUE(pipeline.Initialize(Device()));
    ASSERT_EQ(Device().DrawableSize(), glm::ivec2(WIDTH, HEIGHT));
    canvas->SetScaleMode(Engine::UI::CanvasScaleMode::ConstantPixelSize);
  }

  void Render() {
    Device().BeginFrame();
    pipeline.BeginWorld(camera, Engine::Color::black);
    pipeline.EndWorld();
    Engine::UI::RenderCanvases(pipeline, &scene);
    pixels = Device().ReadPixels();
    Device().Present();
  }

  // The pixel at a canvas point given from the screen's centre.
  Pixel At(float x, float y) const {
    const int px = static_cast<int>(WIDTH / 2 + x);
    const int py = HEIGHT - 1 - static_cast<int>(HEIGHT / 2 + y);
    const uint8_t* p = pixels.data() + (static_cast<size_t>(py) * WIDTH + px) * 4;
    return {p[0], p[1], p[2]};
  }

  // How many pixels in a box (from the centre, x0..x1, y0..y1) are lit.
  int LitIn(int x0, int y0, int x1, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += At(static_cast<float>(x), static_cast<float>(y)).Brightness() > 96;
    return lit;
  }

  Engine::UI::Image& Box(const std::string& name, glm::vec2 at, glm::vec2 size, const Engine::Color& color,
                         Engine::GameObject* parent = nullptr) {
    Engine::UI::Image& image = Element(name, at, size, parent).AddComponent<Engine::UI::Image>();
    image.SetColor(color);
    return image;
  }

  Engine::RenderPipeline pipeline;
  Engine::CameraProjection camera;
  std::vector<uint8_t> pixels;
};
