// The glyph atlas starts small and grows as glyphs arrive: every glyph keeps the texture
// coordinates it was given (they are of the largest atlas), so what was laid out stays right.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Renderer2D.h"
#include "engine/ui/GlyphAtlas.h"
#include "support/UiRenderFixture.h"

using namespace Engine::UI;

namespace {

// The atlas pixel under a glyph's texture coordinates (of the largest atlas), `dx`, `dy` pixels into it.
uint8_t PixelOf(const GlyphAtlas& atlas, const AtlasGlyph& g, int dx, int dy) {
  const int x = static_cast<int>(g.uv.x * static_cast<float>(GlyphAtlas::MAX_SIZE) + 0.5f) + dx;
  const int y = static_cast<int>(g.uv.y * static_cast<float>(GlyphAtlas::MAX_SIZE) + 0.5f) + dy;
  return atlas.Pixels()[static_cast<size_t>(y) * atlas.Size() + x];
}

}  // namespace

TEST(GlyphAtlasTest, GrowsWhenFullAndKeepsEveryGlyphWhereItsCoordinatesPoint) {
  GlyphAtlas atlas;
  ASSERT_EQ(atlas.Size(), GlyphAtlas::INITIAL_SIZE);
  const uint32_t generation = atlas.Generation();
  std::vector<glm::vec4> given;
  // 30x30 glyphs, each filled with its own value: 64 of them need more than 256x256.
  constexpr int SIDE = 30, COUNT = 200;
  std::vector<uint8_t> bitmap(SIDE * SIDE);
  for (int i = 0; i < COUNT; ++i) {
    std::fill(bitmap.begin(), bitmap.end(), static_cast<uint8_t>(i + 1));
    const AtlasGlyph* g = atlas.Insert(static_cast<uint64_t>(i), SIDE, SIDE, 0, 0, bitmap.data(), SIDE);
    ASSERT_NE(g, nullptr) << i;
    given.push_back(g->uv);
  }
  EXPECT_GT(atlas.Size(), GlyphAtlas::INITIAL_SIZE);
  EXPECT_LE(atlas.Size(), 1024) << "200 glyphs of 32x32 cells fill 205,000 of 1024x1024 pixels";
  EXPECT_EQ(atlas.Generation(), generation) << "growing moves no glyph: nothing to lay out again";
  for (int i = 0; i < COUNT; ++i) {
    const AtlasGlyph* g = atlas.Find(static_cast<uint64_t>(i));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->uv, given[static_cast<size_t>(i)]);
    EXPECT_NEAR((g->uv.z - g->uv.x) * static_cast<float>(GlyphAtlas::MAX_SIZE), SIDE, 1e-3f);
    EXPECT_EQ(PixelOf(atlas, *g, 0, 0), i + 1) << i;
    EXPECT_EQ(PixelOf(atlas, *g, SIDE - 1, SIDE - 1), i + 1) << i;
  }
}

TEST(GlyphAtlasTest, FullAtTheLargestSizeRefusesAGlyphUntilClearedAndNeverGrowsPastIt) {
  GlyphAtlas atlas;
  std::vector<uint8_t> bitmap(500 * 500, 7);
  int placed = 0;
  while (atlas.Insert(static_cast<uint64_t>(placed), 500, 500, 0, 0, bitmap.data(), 500)) ++placed;
  EXPECT_EQ(atlas.Size(), GlyphAtlas::MAX_SIZE);
  // An empty 2048 atlas holds 4 shelves of 4; shelves opened while it was smaller hold fewer.
  EXPECT_GE(placed, 12);
  EXPECT_LE(placed, 16);
  atlas.Clear();
  EXPECT_NE(atlas.Insert(999, 500, 500, 0, 0, bitmap.data(), 500), nullptr);
}

namespace {

// Draws the atlas's pixels under a glyph's coordinates as a 40x40 square at (x, 20) of the
// bottom-left corner of the screen.
void DrawGlyphSquare(Engine::Renderer2D& batch, GlyphAtlas& atlas, const AtlasGlyph& g, float x) {
  const glm::vec3 corners[4] = {{x, 20, 0}, {x + 40, 20, 0}, {x + 40, 60, 0}, {x, 60, 0}};
  batch.DrawQuad(atlas.GetTexture(), corners, {g.uv.x, g.uv.y, g.uv.z - g.uv.x, g.uv.w - g.uv.y}, Engine::Color::white,
                 {}, true);
}

}  // namespace

class GlyphAtlasDrawing : public UiRenderFixture {};

TEST_F(GlyphAtlasDrawing, TextSubmittedBeforeTheAtlasGrowsInTheSameFrameStillDraws) {
  GlyphAtlas atlas;
  std::vector<uint8_t> bitmap(30 * 30, 255);
  const AtlasGlyph first = *atlas.Insert(1, 30, 30, 0, 0, bitmap.data(), 30);
  Device().BeginFrame();
  pipeline.BeginWorld(camera, Engine::Color::black);
  pipeline.EndWorld();
  pipeline.BeginOverlay();
  DrawGlyphSquare(pipeline.Batch(), atlas, first, 20);
  // Enough glyphs to outgrow the atlas, then the first glyph again.
  const int size = atlas.Size();
  for (uint64_t key = 2; atlas.Size() == size; ++key) ASSERT_NE(atlas.Insert(key, 30, 30, 0, 0, bitmap.data(), 30), nullptr);
  DrawGlyphSquare(pipeline.Batch(), atlas, first, 100);
  pipeline.EndOverlay();
  pixels = Device().ReadPixels();
  Device().Present();
  const auto lit = [&](int x) { return pixels[(static_cast<size_t>(HEIGHT - 40) * WIDTH + x) * 4]; };
  EXPECT_GT(lit(40), 200) << "submitted before the atlas grew";
  EXPECT_GT(lit(120), 200) << "submitted after";
}
