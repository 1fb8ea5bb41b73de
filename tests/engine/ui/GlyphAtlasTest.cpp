// The glyph atlas starts small and grows as glyphs arrive: every glyph stays readable where
// its texture coordinates point, and texts are told to lay themselves out again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GlyphAtlas.h"

using namespace Engine::UI;

namespace {

// The atlas pixel under a glyph's texture coordinates, `dx`, `dy` pixels into it.
uint8_t PixelOf(const GlyphAtlas& atlas, const AtlasGlyph& g, int dx, int dy) {
  const int x = static_cast<int>(g.uv.x * static_cast<float>(atlas.Size()) + 0.5f) + dx;
  const int y = static_cast<int>(g.uv.y * static_cast<float>(atlas.Size()) + 0.5f) + dy;
  return atlas.Pixels()[static_cast<size_t>(y) * atlas.Size() + x];
}

}  // namespace

TEST(GlyphAtlasTest, GrowsWhenFullAndKeepsEveryGlyphWhereItsCoordinatesPoint) {
  GlyphAtlas atlas;
  ASSERT_EQ(atlas.Size(), GlyphAtlas::INITIAL_SIZE);
  const uint32_t generation = atlas.Generation();
  // 30x30 glyphs, each filled with its own value: 64 of them need more than 256x256.
  constexpr int SIDE = 30, COUNT = 200;
  std::vector<uint8_t> bitmap(SIDE * SIDE);
  for (int i = 0; i < COUNT; ++i) {
    std::fill(bitmap.begin(), bitmap.end(), static_cast<uint8_t>(i + 1));
    ASSERT_NE(atlas.Insert(static_cast<uint64_t>(i), SIDE, SIDE, 0, 0, bitmap.data(), SIDE), nullptr) << i;
  }
  EXPECT_GT(atlas.Size(), GlyphAtlas::INITIAL_SIZE);
  EXPECT_LE(atlas.Size(), 1024) << "200 glyphs of 32x32 cells fill 205,000 of 1024x1024 pixels";
  EXPECT_NE(atlas.Generation(), generation);
  for (int i = 0; i < COUNT; ++i) {
    const AtlasGlyph* g = atlas.Find(static_cast<uint64_t>(i));
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR((g->uv.z - g->uv.x) * static_cast<float>(atlas.Size()), SIDE, 1e-3f);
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
