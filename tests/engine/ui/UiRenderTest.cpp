#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGallery.h"
#include "engine/ui/UiRenderPass.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

}  // namespace

// Draws the fixture's canvas on a hidden 480x270 offscreen window, one canvas unit a pixel.
class UiRenderTest : public UiFixture {
 protected:
  static constexpr int WIDTH = 480;
  static constexpr int HEIGHT = 270;

  static GraphicsDevice& Device() {
    static std::unique_ptr<GraphicsDevice> device = [] {
      GraphicsDeviceOptions options;
      options.width = WIDTH;
      options.height = HEIGHT;
      options.headless = true;
      options.resizable = false;
      return GraphicsDevice::Create(options);
    }();
    if (!device) throw std::runtime_error("no graphics device");
    return *device;
  }

  void SetUp() override {
    ASSERT_TRUE(pipeline.Initialize(Device()));
    ASSERT_EQ(Device().DrawableSize(), glm::ivec2(WIDTH, HEIGHT));
    canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  }

  void Render() {
    Device().BeginFrame();
    pipeline.BeginWorld(camera, Color::black);
    pipeline.EndWorld();
    RenderCanvases(pipeline, &scene);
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

  Image& Box(const std::string& name, glm::vec2 at, glm::vec2 size, const Color& color, GameObject* parent = nullptr) {
    Image& image = Element(name, at, size, parent).AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  RenderPipeline pipeline;
  CameraProjection camera;
  std::vector<uint8_t> pixels;
};

TEST_F(UiRenderTest, ALabelLeavesTextPixelsInItsBoxAndNoneOutside) {
  Text& text = Element("Label", {0, 0}, {400, 60}).AddComponent<Text>();
  text.SetText("Bonjour à l'équipe");
  text.SetFontSize(40);
  text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  Render();
  const int inside = LitIn(-200, -30, 200, 30);
  EXPECT_GT(inside, 400) << "the glyphs' ink";
  EXPECT_LT(inside, 400 * 60 / 2) << "text, not a filled box";
  EXPECT_EQ(LitIn(-240, 40, 240, 135), 0);
  EXPECT_EQ(LitIn(-240, -135, 240, -40), 0);

  text.SetText("<color=#FF0000>ROUGE</color>");
  Render();
  int red = 0, other = 0;
  for (int y = -30; y < 30; ++y)
    for (int x = -200; x < 200; ++x) {
      const Pixel p = At(static_cast<float>(x), static_cast<float>(y));
      if (p.r > 150 && p.g < 40 && p.b < 40) ++red;
      else if (p.g > 60) ++other;
    }
  EXPECT_GT(red, 200);
  EXPECT_EQ(other, 0);
}

TEST_F(UiRenderTest, AVerticalGradientShadesGlyphsFromTopToBottom) {
  Text& text = Element("Label", {0, 0}, {300, 200}).AddComponent<Text>();
  text.SetText("I");
  text.SetFontSize(160);
  text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  text.SetColorGradientPreset(ColorGradient::Vertical(Color::red, Color::blue));
  Render();
  // Scan the stem of the I for its top and bottom rows of ink.
  int top = -1000, bottom = 1000, column = 0;
  for (int x = -30; x <= 30 && column == 0; ++x)
    if (At(static_cast<float>(x), 0).Brightness() > 96) column = x + 3;
  for (int y = -100; y < 100; ++y)
    if (At(static_cast<float>(column), static_cast<float>(y)).Brightness() > 96) {
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
  ASSERT_GT(top - bottom, 60);
  const Pixel high = At(static_cast<float>(column), static_cast<float>(top - 3));
  const Pixel low = At(static_cast<float>(column), static_cast<float>(bottom + 3));
  EXPECT_GT(high.r, high.b + 100);
  EXPECT_GT(low.b, low.r + 100);
}

TEST_F(UiRenderTest, FilledImagesShowOnlyTheirFilledPart) {
  struct Case {
    const char* name;
    ImageFillMethod method;
    int origin;
    float amount;
    glm::vec2 filled, empty;  // points relative to the image's centre
  };
  const Case cases[] = {
      {"horizontal from the left", ImageFillMethod::Horizontal, 0, 0.5f, {-40, 0}, {40, 0}},
      {"horizontal from the right", ImageFillMethod::Horizontal, 1, 0.5f, {40, 0}, {-40, 0}},
      {"vertical from the bottom", ImageFillMethod::Vertical, 0, 0.3f, {0, -40}, {0, 10}},
      {"radial from the top", ImageFillMethod::Radial360, static_cast<int>(Origin360::Top), 0.25f, {30, 30}, {-30, 30}},
      {"radial from the right", ImageFillMethod::Radial360, static_cast<int>(Origin360::Right), 0.25f, {30, -30}, {30, 30}},
      {"radial from the bottom", ImageFillMethod::Radial360, static_cast<int>(Origin360::Bottom), 0.25f, {-30, -30}, {30, -30}},
  };
  Image& image = Box("Gauge", {0, 0}, {120, 120}, Color::green);
  image.SetType(ImageType::Filled);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Render();
    EXPECT_GT(At(c.filled.x, c.filled.y).g, 200);
    EXPECT_LT(At(c.empty.x, c.empty.y).g, 20);
  }
  image.SetFillAmount(0);
  Render();
  EXPECT_LT(At(-40, 0).g, 20);
}

TEST_F(UiRenderTest, CanvasesDrawInSortOrderAndGroupsFadeTheirBranch) {
  Box("Under", {0, 0}, {100, 100}, Color::blue);
  GameObject& overlayObject = scene.CreateObject("Overlay");
  auto& overlay = overlayObject.AddComponent<Canvas>();
  overlay.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  Box("Over", {0, 0}, {50, 50}, Color::red, &overlayObject);
  overlay.SetSortOrder(1);
  Render();
  EXPECT_GT(At(0, 0).r, 240);
  EXPECT_GT(At(40, 0).b, 240);

  overlay.SetSortOrder(-1);
  Render();
  EXPECT_GT(At(0, 0).b, 240);
  EXPECT_LT(At(0, 0).r, 10);

  overlay.SetSortOrder(1);
  auto& group = overlayObject.AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  Render();
  EXPECT_NEAR(At(0, 0).r, 128, 6);
  EXPECT_NEAR(At(0, 0).b, 128, 6);
}

TEST_F(UiRenderTest, TheGalleryWritesItsPages) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorlaine_ui_gallery_test";
  std::filesystem::remove_all(dir);
  EXPECT_EQ(RenderUiGallery(dir.string(), &Device()), 2);
  for (const char* name : {"ui_text.png", "ui_widgets.png"}) {
    ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_GT(std::filesystem::file_size(dir / name), 5000u) << name;
  }
  std::filesystem::remove_all(dir);
}

TEST_F(UiRenderTest, TextureIconsDrawInlineBesideShapeIcons) {
  const uint8_t red[4] = {255, 0, 0, 255};
  Texture texture(1, 1, TextureFormat::RGBA8, red, false);
  SpriteAsset icons;
  icons.Set(0, {Sprite::Image(texture, {1, 1}), Color::white, false});
  icons.Set(1, {Sprite::Circle(), Color::green, false});
  Text& text = Element("Label", {0, 0}, {400, 100}).AddComponent<Text>();
  text.SetSpriteAsset(&icons);
  text.SetFontSize(80);
  text.SetText("<sprite=0><sprite=1>");
  text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  Render();
  int redPixels = 0, greenPixels = 0;
  for (int y = -50; y < 50; ++y)
    for (int x = -200; x < 200; ++x) {
      const Pixel p = At(static_cast<float>(x), static_cast<float>(y));
      redPixels += p.r > 200 && p.g < 30;
      greenPixels += p.g > 200 && p.r < 30;
    }
  EXPECT_GT(redPixels, 60 * 60);
  EXPECT_GT(greenPixels, 40 * 40);
}
