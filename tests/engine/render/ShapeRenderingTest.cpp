/*
 * Draws single sprites through the render pipeline, without a scene, and probes chosen world
 * points to see which are covered and in what colour. Each test passes a drawing callback to the
 * fixture's Render(), which fills the pixel buffer, and then reads points with At(), so a lookup
 * refers to the latest Render(). The probe points are picked so that a wrong size, pivot, turn or
 * order would change the colour found there. Cases that differ only in data sit in tables and
 * share one loop.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"

using namespace Engine;

namespace {

struct ShapeCase {
  const char* name;
  Sprite sprite;
  glm::vec2 inside;   // a point the shape covers
  glm::vec2 outside;  // a point within its quad that it leaves empty
};

std::vector<ShapeCase> ShapeCases() {
  Sprite outlined = Sprite::Circle(2).Outlined(0.3f);
  return {
      {"circle", Sprite::Circle(2), {0, 0}, {0.9f, 0.9f}},
      {"ring", Sprite::Ring(2, 0.5f), {0.75f, 0}, {0, 0}},
      {"hexagon", Sprite::Polygon(6, 2), {0, 0}, {0.9f, 0.9f}},
      {"triangle", Sprite::Triangle({2, 2}), {0, -0.5f}, {0.85f, 0.85f}},
      {"star", Sprite::Star(5, 0.4f, 2), {0, 0}, {0, -0.85f}},
      {"rounded box", Sprite::Box({2, 2}, 0.5f), {0.9f, 0}, {0.93f, 0.93f}},
      {"box", Sprite::Box({2, 2}), {0.9f, 0.9f}, {1.2f, 0}},
      {"capsule", Sprite::Capsule({2, 1}), {0.8f, 0}, {0.95f, 0.45f}},
      {"circle outline", outlined, {0.88f, 0}, {0, 0}},
      {"star outline", Sprite::Star(5, 0.4f, 2).Outlined(0.2f), {0, 0.9f}, {0, 0}},
  };
}

}  // namespace

class ShapeRenderingTest : public RenderFixture {};

// Red on blue tells a covered point from an empty one in either direction. The far point (2, 2)
// must be exactly the background, so nothing may spill beyond the sprite.
TEST_F(ShapeRenderingTest, EveryShapeCoversItsInsideAndLeavesItsOutside) {
  for (const ShapeCase& c : ShapeCases()) {
    SCOPED_TRACE(c.name);
    Render([&](Renderer2D& r) {
      SpriteStyle style;
      style.color = Color::red;
      r.DrawSprite(c.sprite, glm::mat4(1.0f), style);
    }, Color(0, 0, 1));
    EXPECT_TRUE(IsColor(At(c.inside.x, c.inside.y), 255, 0, 0, 8));
    EXPECT_TRUE(IsColor(At(c.outside.x, c.outside.y), 0, 0, 255, 8));
    EXPECT_TRUE(IsColor(At(2.0f, 2.0f), 0, 0, 255, 0));
  }
}

TEST_F(ShapeRenderingTest, TransformMovesScalesAndTurnsTheShape) {
  // A thin box along x, moved to (1, 0.5) and turned 90 degrees: it now stands along y.
  const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(1, 0.5f, 0)), glm::radians(90.0f),
                                      glm::vec3(0, 0, 1));
  // The matrix turns the box first and moves it afterwards, so it stands at x = 1 from y = -0.5 to
  // 1.5. The point (1.6, 0.5) would be green without the turn, and (0, 0) without the move.
  Render([&](Renderer2D& r) {
    SpriteStyle style;
    style.color = Color::green;
    r.DrawSprite(Sprite::Box({2, 0.2f}), model, style);
  });
  EXPECT_TRUE(IsColor(At(1, 1.3f), 0, 255, 0, 8));
  EXPECT_TRUE(IsColor(At(1, -0.3f), 0, 255, 0, 8));
  EXPECT_TRUE(IsColor(At(1.6f, 0.5f), 0, 0, 0, 0));
  EXPECT_TRUE(IsColor(At(0, 0), 0, 0, 0, 0));
}

TEST_F(ShapeRenderingTest, PivotPlacesTheOriginWithinTheSprite) {
  Sprite box = Sprite::Box({1, 1});
  box.pivot = {0, 0};  // origin at the bottom-left corner: the box spans 0..1
  Render([&](Renderer2D& r) { r.DrawSprite(box, glm::mat4(1.0f), SpriteStyle{}); });
  EXPECT_TRUE(IsColor(At(0.5f, 0.5f), 255, 255, 255, 8));
  // With a centred pivot the box would span -0.5 to 0.5 and cover this point.
  EXPECT_TRUE(IsColor(At(-0.3f, -0.3f), 0, 0, 0, 0));
}

TEST_F(ShapeRenderingTest, FlipMirrorsTheShape) {
  // The triangle's apex is at the top; flipped on y it points down.
  SpriteStyle style;
  style.flipY = true;
  Render([&](Renderer2D& r) { r.DrawSprite(Sprite::Triangle({2, 2}), glm::mat4(1.0f), style); });
  // Flipped, the wide side is at y = 1. At y = 0.85 the shape is about 0.93 wide to each side, so
  // x = 0.85 is covered; at y = -0.85 it is only about 0.08 wide, so the same x is empty.
  EXPECT_TRUE(IsColor(At(0, 0.5f), 255, 255, 255, 8));
  EXPECT_TRUE(IsColor(At(0.85f, -0.85f), 0, 0, 0, 0));
  EXPECT_TRUE(IsColor(At(0.85f, 0.85f), 255, 255, 255, 8));
}

TEST_F(ShapeRenderingTest, HigherLayerThenHigherOrderDrawsOnTopWhateverTheSubmission) {
  // Each order is written as layer, then order within the layer. Red is always submitted first, so
  // red on top proves that sorting overrules submission. In the third case layer 1 with order 0
  // beats layer 0 with order 100.
  struct Case {
    DrawOrder red, green;
    bool greenOnTop;
  };
  const Case cases[] = {
      {{0, 5}, {0, 1}, false},
      {{0, 1}, {0, 5}, true},
      {{1, 0}, {0, 100}, false},
      {{0, 100}, {1, -100}, true},
      {{0, 0}, {0, 0}, true},  // equal: submission order
  };
  for (const Case& c : cases) {
    Render([&](Renderer2D& r) {
      SpriteStyle red;
      red.color = Color::red;
      red.order = c.red;
      SpriteStyle green;
      green.color = Color::green;
      green.order = c.green;
      r.DrawSprite(Sprite::Circle(2), glm::mat4(1.0f), red);
      r.DrawSprite(Sprite::Box({1, 1}), glm::mat4(1.0f), green);
    });
    if (c.greenOnTop) EXPECT_TRUE(IsColor(At(0, 0), 0, 255, 0, 8));
    else EXPECT_TRUE(IsColor(At(0, 0), 255, 0, 0, 8));
  }
}

TEST_F(ShapeRenderingTest, TranslucentAndAdditiveSpritesBlend) {
  Render([&](Renderer2D& r) {
    // The three sprites share the default order, so the base, submitted first, lies beneath the
    // other two.
    SpriteStyle base;
    base.color = Color(0.5f, 0, 0);
    r.DrawSprite(Sprite::Box({4, 2}), glm::mat4(1.0f), base);
    SpriteStyle half;
    half.color = Color(0, 0, 1, 0.5f);
    r.DrawSprite(Sprite::Box({1, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(-1, 0, 0)), half);
    SpriteStyle add;
    add.color = Color(0, 0.5f, 0, 1);
    add.blend = BlendMode::Additive;
    r.DrawSprite(Sprite::Box({1, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)), add);
  });
  // Red: 0.5 * (1 - 0.5) = 0.25, about 64. Blue: 1 * 0.5, about 128. The additive sprite leaves
  // the red at 128 and adds 128 of green.
  EXPECT_TRUE(IsColor(At(-1, 0), 64, 0, 128, 3));   // half red kept, half blue on top
  EXPECT_TRUE(IsColor(At(1, 0), 128, 128, 0, 3));   // green light added to the red
}

TEST_F(ShapeRenderingTest, FillAmountShowsOnlyThatShareOfTheShape) {
  struct Case {
    FillMethod method;
    bool reversed;
    glm::vec2 shown, hidden;
  };
  const Case cases[] = {
      {FillMethod::Horizontal, false, {-0.8f, 0}, {0.8f, 0}},
      {FillMethod::Horizontal, true, {0.8f, 0}, {-0.8f, 0}},
      {FillMethod::Vertical, false, {0, -0.8f}, {0, 0.8f}},
      {FillMethod::Radial360, false, {0.5f, 0.5f}, {-0.5f, 0.5f}},  // clockwise from the top
      {FillMethod::Radial360, true, {-0.5f, 0.5f}, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    Render([&](Renderer2D& r) {
      SpriteStyle style;
      style.fill = c.method;
      style.fillReversed = c.reversed;
      // On a box from -1 to 1, a share of 0.3 shows x from -1 to -0.4, or 0.4 to 1 when reversed.
      // Radially it is 108 degrees: (0.5, 0.5) sits at 45 degrees and is shown, while (-0.5, 0.5)
      // sits at 315 and is hidden.
      style.fillAmount = 0.3f;
      r.DrawSprite(Sprite::Box({2, 2}), glm::mat4(1.0f), style);
    });
    EXPECT_TRUE(IsColor(At(c.shown.x, c.shown.y), 255, 255, 255, 8));
    EXPECT_TRUE(IsColor(At(c.hidden.x, c.hidden.y), 0, 0, 0, 0));
  }
}

TEST_F(ShapeRenderingTest, ShapeEdgesStayAntiAliasedWhenZoomed) {
  // A circle's rim is a one-pixel ramp, not a staircase, at any zoom: count partly covered
  // pixels along a row crossing the rim at a slant.
  for (float size : {2.5f, 1.2f}) {
    // A unit is 36 pixels at size 2.5 and 75 at size 1.2. The ramp must stay about as narrow on
    // both.
    camera.SetOrthographicSize(size);
    Render([&](Renderer2D& r) { r.DrawSprite(Sprite::Circle(2), glm::mat4(1.0f), SpriteStyle{}); });
    // Screen y counts upwards while pixel rows count down from the top, hence the flip. At y = 0.6
    // the row meets the rim at x = -0.8 and 0.8.
    const int row = HEIGHT - 1 - static_cast<int>(camera.WorldToScreenPoint({0, 0.6f, 0}).y);
    int partial = 0;
    for (int x = 0; x < WIDTH; ++x) {
      const int v = pixels[(static_cast<size_t>(row) * WIDTH + x) * 4];
      // Values close to 0 or 255 count as empty or full. None in between would mean a hard edge,
      // and more than 6 over the two crossings a blurred one.
      if (v > 10 && v < 245) ++partial;
    }
    EXPECT_GE(partial, 1) << "size " << size;
    EXPECT_LE(partial, 6) << "size " << size;
  }
}
