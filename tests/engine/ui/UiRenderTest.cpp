/*
 * Draws canvases and judges the result from the pixels read back. A test builds elements, calls
 * Render and probes the frame with At or LitIn, in coordinates centred on the screen with y
 * pointing up. Those probes show the last Render, so a change to a label, image, material or
 * canvas needs another one before it can be checked. Colours are compared against thresholds or
 * with a tolerance, which leaves room for blended edges and rounding. The gallery test is the
 * exception: it reads back the picture files that were written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "support/UiRenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/UiQuadShader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAsset.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGallery.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Engine::UI;

class UiRenderTest : public UiRenderFixture {};

TEST_F(UiRenderTest, ALabelLeavesTextPixelsInItsBoxAndNoneOutside) {
  Text& text = Element("Label", {0, 0}, {400, 60}).AddComponent<Text>();
  text.SetText("Bonjour à l'équipe");
  text.SetFontSize(40);
  text.SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
  Render();
  // The box holds 400 x 60 = 24000 pixels. Ink must cover more than 400 of them but fewer than
  // half, which tells glyphs from both an empty and a solid box.
  const int inside = LitIn(-200, -30, 200, 30);
  EXPECT_GT(inside, 400) << "the glyphs' ink";
  EXPECT_LT(inside, 400 * 60 / 2) << "text, not a filled box";
  // These strips start 10 units beyond the box's edges at 30 and -30.
  EXPECT_EQ(LitIn(-240, 40, 240, 135), 0);
  EXPECT_EQ(LitIn(-240, -135, 240, -40), 0);

  text.SetText("<color=#FF0000>ROUGE</color>");
  Render();
  // Blended glyph edges are dim reds that fall into neither count. Only a pixel with noticeable
  // green, which pure red ink cannot give on a dark ground, goes into `other`.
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
  // Walks right along the middle row to the stem's left edge, then steps 3 pixels in to be clear
  // of the blended edge: a first hit at -8 gives column -5. A column other than 0 ends the loop.
  for (int x = -30; x <= 30 && column == 0; ++x)
    if (At(static_cast<float>(x), 0).Brightness() > 96) column = x + 3;
  for (int y = -100; y < 100; ++y)
    if (At(static_cast<float>(column), static_cast<float>(y)).Brightness() > 96) {
      // The start values are reversed, so the first lit row sets both. With no ink at all top -
      // bottom stays at -2000 and the assertion below stops the test.
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
  ASSERT_GT(top - bottom, 60);
  // Sampled 3 rows inside each end, where the ink is solid and the gradient still close to its end
  // colour. A flat mix of red and blue would fail both comparisons.
  const Pixel high = At(static_cast<float>(column), static_cast<float>(top - 3));
  const Pixel low = At(static_cast<float>(column), static_cast<float>(bottom + 3));
  EXPECT_GT(high.r, high.b + 100);
  EXPECT_GT(low.b, low.r + 100);
}

TEST_F(UiRenderTest, FilledImagesShowOnlyTheirFilledPart) {
  struct Case {
    const char* name;
    ImageFillMethod method;
    // A plain int because its meaning depends on the method: 0 or 1 picks a side for the straight
    // fills, an Origin360 value the starting edge for the radial one.
    int origin;
    float amount;
    glm::vec2 filled, empty;  // points relative to the image's centre
  };
  // The image spans -60 to 60. A vertical 0.3 fills 36 units, up to y = -24, so -40 is lit and 10
  // is not. A radial 0.25 is a quarter turn clockwise: from the top it covers the upper right
  // quadrant, from the right the lower right one.
  const Case cases[] = {
      {"horizontal from the left", ImageFillMethod::Horizontal, 0, 0.5f, {-40, 0}, {40, 0}},
      {"horizontal from the right", ImageFillMethod::Horizontal, 1, 0.5f, {40, 0}, {-40, 0}},
      {"vertical from the bottom", ImageFillMethod::Vertical, 0, 0.3f, {0, -40}, {0, 10}},
      {"radial from the top", ImageFillMethod::Radial360, static_cast<int>(Origin360::Top), 0.25f, {30, 30}, {-30, 30}},
      {"radial from the right", ImageFillMethod::Radial360, static_cast<int>(Origin360::Right), 0.25f, {30, -30}, {30, 30}},
      {"radial from the bottom", ImageFillMethod::Radial360, static_cast<int>(Origin360::Bottom), 0.25f, {-30, -30}, {30, -30}},
  };
  // One image serves all the cases, so each must set method, origin and amount, or it would
  // inherit those of the case before.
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
  // Keeps one unit equal to one pixel: the red box ends at 25 and the blue one at 50, so the probe
  // at 40 sees blue alone.
  overlay.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  Box("Over", {0, 0}, {50, 50}, Color::red, &overlayObject);
  overlay.SetSortOrder(1);
  Render();
  EXPECT_GT(At(0, 0).r, 240);
  EXPECT_GT(At(40, 0).b, 240);

  // Now below the fixture's canvas, so the blue box must hide the red one completely.
  overlay.SetSortOrder(-1);
  Render();
  EXPECT_GT(At(0, 0).b, 240);
  EXPECT_LT(At(0, 0).r, 10);

  overlay.SetSortOrder(1);
  auto& group = overlayObject.AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  Render();
  // Red at half strength over full blue gives 255 x 0.5, about 128, in both channels. Blue would
  // come out lower if the group also faded the canvas beneath it.
  EXPECT_NEAR(At(0, 0).r, 128, 6);
  EXPECT_NEAR(At(0, 0).b, 128, 6);
}

TEST_F(UiRenderTest, TheGalleryWritesItsPages) {
  const TempFolder temp("ui-gallery");
  // This subfolder is not created here; the gallery has to make it.
  const std::filesystem::path dir = temp / "pictures";
  EXPECT_EQ(RenderUiGallery(dir.string(), &Device()), 2);
  for (const char* name : {"ui_text.png", "ui_widgets.png"}) {
    ASSERT_TRUE(std::filesystem::exists(dir / name)) << name;
    const Picture page = Picture::Read(dir / name);
    ASSERT_EQ(page.error, "") << name;
    EXPECT_GT(page.ShareApartFromTheBackground(), 0.001) << name << " is blank";
  }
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
  // The scan covers the label's whole box. Each comparison adds 1 or 0, and the limits ask for at
  // least a 60x60 area of red and a 40x40 area of green, so neither icon may shrink to a speck.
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

TEST_F(UiRenderTest, AnImageWithAMaterialShaderDrawsInItsTurnWithTheMaterialsFloats) {
  // Each half of the rect (along its own axes) at the strength of one float.
  ShaderLibrary::Add(MakeUiQuadShader("Test/Halves", R"(
in vec2 v_Pixel;
uniform vec4 u_Color;
uniform vec4 u_Rect;
uniform float _Left;
uniform float _Right;
out vec4 o_Color;
void main() {
  float a = u_Color.a * (v_Pixel.x < u_Rect.z * 0.5 ? _Left : _Right);
  o_Color = vec4(u_Color.rgb * a, a);
}
)"));
  Box("Under", {0, 0}, {200, 100}, Color::blue);
  Image& shaded = Box("Shaded", {0, 0}, {100, 60}, Color::red);
  auto material = std::make_shared<Material>("Test/Halves");
  material->SetFloat("_Left", 1);
  material->SetFloat("_Right", 0.25f);
  shaded.SetMaterial(material);
  // Made last and only 20 wide, so it covers the centre but leaves the probes at 30 and -30 to the
  // shaded image.
  Box("Over", {0, 0}, {20, 20}, Color::green);
  Render();
  EXPECT_GT(At(-30, 0).r, 240);
  EXPECT_LT(At(-30, 0).b, 10);
  // A strength of 0.25 gives red 255 x 0.25 = 64 and lets blue through at 255 x 0.75 = 191.
  EXPECT_NEAR(At(30, 0).r, 64, 6);
  EXPECT_NEAR(At(30, 0).b, 191, 6);
  EXPECT_GT(At(0, 0).g, 240) << "drawn after the shaded image";
  EXPECT_GT(At(0, 40).b, 240) << "outside the shaded rect";
  EXPECT_GT(At(80, 0).b, 240) << "outside the shaded rect";

  // Turned half a turn, its left half is on the screen's right.
  shaded.GetTransform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
  Render();
  EXPECT_GT(At(30, 0).r, 240);
  EXPECT_NEAR(At(-30, 0).r, 64, 6);

  // The image shares this material, so the new float shows without setting it again. With both
  // halves at full strength the group's alpha alone does the halving; at the old 0.25 the red
  // would be about 32, not 128.
  material->SetFloat("_Right", 1);
  shaded.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Render();
  EXPECT_NEAR(At(-30, 0).r, 128, 6);
  EXPECT_NEAR(At(-30, 0).b, 128, 6);
}

TEST_F(UiRenderTest, AMaterialShaderThatCannotDrawTheImageIsLoggedOnceAndTheImageDrawsPlain) {
  ShaderLibrary::Add(MakeUiQuadShader("Test/BrokenQuad", "not a shader"));
  const struct {
    const char* shader;
    bool namesTheImage;  // false: the compiler's failure is logged instead
  } cases[] = {{"No/Such", true}, {"Hidden/Copy", true}, {"Test/BrokenQuad", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shader);
    Image& knob = Box("Knob", {0, 0}, {60, 60}, Color::green);
    knob.SetMaterial(std::make_shared<Material>(c.shader));
    // Opened after the material is set, so the count covers the two renders only. The second must
    // draw the image without repeating the message.
    Log::Capture log;
    Render();
    Render();
    EXPECT_EQ(log.Count(c.shader), 1u);
    if (c.namesTheImage) EXPECT_TRUE(log.Contains("Knob"));
    EXPECT_GT(At(0, 0).g, 240);
    // Close to the corner at 30, so the plain image must fill its whole rect.
    EXPECT_GT(At(25, 25).g, 240);
    // Hidden before the next case, whose checks would otherwise pass on this knob's green even if
    // its own image drew nothing.
    knob.GetGameObject().SetActive(false);
  }
}
