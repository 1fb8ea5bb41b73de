/*
 * Checks how many draw calls a frame costs and which colours end up on screen. Sprites, lines,
 * particles and hand-written meshes go through the same renderer, which joins consecutive draws
 * until the texture or the program changes. Ending the frame returns the number of calls. Tests
 * that need this number end the frame inside the render callback and begin a new one, because the
 * fixture ends it again afterwards.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Polyline.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"

using namespace Engine;

class BatchingTest : public RenderFixture {
 protected:
  // Draw calls of one frame with `sprites` shapes of every kind across layers, plus lines and particles.
  int DrawCallsFor(int sprites) {
    ParticleSimulation particles(3);
    particles.main.maxParticles = 200;
    particles.Emit(sprites, glm::mat4(1.0f));
    int calls = 0;
    Render([&](Renderer2D& r) {
      const Sprite shapes[] = {Sprite::Circle(), Sprite::Ring(), Sprite::Polygon(6), Sprite::Triangle(), Sprite::Star(),
                               Sprite::Box({1, 1}, 0.2f), Sprite::Capsule()};
      for (int i = 0; i < sprites; ++i) {
        // Sorting order, blend mode, outline and shape all vary from sprite to sprite. The count
        // still has to stay at one, so none of them may split a batch.
        SpriteStyle style;
        style.order = {i % 3, i % 7};
        style.blend = i % 2 ? BlendMode::Additive : BlendMode::Alpha;
        r.DrawSprite(shapes[i % 7].Outlined(i % 3 == 0 ? 0.1f : 0.0f),
                     glm::translate(glm::mat4(1.0f), glm::vec3(i % 9 - 4, i % 5 - 2, 0)), style);
        // Lines grow with the sprites too: 10 sprites bring one line and 3000 bring 60.
        if (i % 50 == 0) {
          const glm::vec3 points[] = {{-3, -1, 0}, {0, 1, 0}, {3, -1, 0}};
          LineStyle line;
          line.order = {i % 3, 2};
          Polyline::Draw(r, points, line);
        }
      }
      particles.Draw(r, glm::mat4(1.0f));
      calls = r.End();
      r.Begin(camera.ViewProjectionMatrix(), {WIDTH, HEIGHT});  // End again in Render: nothing left
    });
    return calls;
  }
};

TEST_F(BatchingTest, DrawCallsDoNotGrowWithTheNumberOfSprites) {
  const int few = DrawCallsFor(10);
  const int many = DrawCallsFor(3000);
  EXPECT_EQ(few, 1);
  EXPECT_EQ(many, few);
}

TEST_F(BatchingTest, FrameStatsCountEveryDrawCallOfTheFrame) {
  Render([&](Renderer2D& r) {
    for (int i = 0; i < 100; ++i) r.DrawSprite(Sprite::Circle(), glm::mat4(1.0f), SpriteStyle{});
  });
  EXPECT_EQ(FrameStats().drawCalls, 1);
  EXPECT_EQ(FrameStats().sprites, 100);
}

TEST_F(BatchingTest, ABatchEndsOnlyWhereTheTextureOrTheProgramChanges) {
  const uint8_t white[4] = {255, 255, 255, 255};
  Texture a(1, 1, TextureFormat::RGBA8, white), b(1, 1, TextureFormat::R8, white);
  // A marker address that is only compared and must never be dereferenced.
  Texture* const FILLED = reinterpret_cast<Texture*>(1);  // stands for a partly filled shape
  struct Case {
    std::vector<const Texture*> sequence;  // one sprite each, drawn in this order; null: a shape
    int drawCalls;
  };
  // Batches follow the drawing order, so equal textures join only when they are neighbours. In the
  // fourth row the shape between the two uses of a forces three calls, and in the fifth the two
  // filled shapes share one call between two plain ones.
  const Case cases[] = {
      {{nullptr, nullptr, nullptr}, 1},
      {{&a, &a, &a}, 1},
      {{&a, &b}, 2},
      {{&a, nullptr, &a}, 3},
      {{nullptr, FILLED, FILLED, nullptr}, 3},
  };
  for (const Case& c : cases) {
    int calls = 0;
    Render([&](Renderer2D& r) {
      for (const Texture* t : c.sequence) {
        SpriteStyle style;
        // This test has to come first: the marker is not null, so the next branch would treat it
        // as a real texture.
        if (t == FILLED) {
          style.fill = FillMethod::Horizontal;
          style.fillAmount = 0.5f;
          r.DrawSprite(Sprite::Circle(), glm::mat4(1.0f), style);
        } else if (t) {
          r.DrawSprite(Sprite::Image(*t, {1, 1}), glm::mat4(1.0f), style);
        } else {
          r.DrawSprite(Sprite::Circle(), glm::mat4(1.0f), style);
        }
      }
      calls = r.End();
      r.Begin(camera.ViewProjectionMatrix(), {WIDTH, HEIGHT});
    });
    EXPECT_EQ(calls, c.drawCalls) << c.sequence.size() << " sprites";
  }
}

TEST_F(BatchingTest, TexturedSpritesShowTheirTextureTinted) {
  // 2x1 texture: red on the left, green on the right; the glyph atlas is coverage only.
  const uint8_t rgba[8] = {255, 0, 0, 255, 0, 255, 0, 255};
  const uint8_t coverage[2] = {255, 0};
  Texture image(2, 1, TextureFormat::RGBA8, rgba, false);
  Texture glyphs(2, 1, TextureFormat::R8, coverage, false);
  Render([&](Renderer2D& r) {
    r.DrawSprite(Sprite::Image(image, {2, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(-2, 0, 0)), SpriteStyle{});
    SpriteStyle blue;
    blue.color = Color::blue;
    r.DrawSprite(Sprite::Image(glyphs, {2, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(2, 0, 0)), blue);
    // Only the left texel of the image, stretched over the whole quad.
    r.DrawSprite(Sprite::Image(image, {1, 1}, {0, 0, 0.5f, 1}), glm::translate(glm::mat4(1.0f), glm::vec3(0, 1.5f, 0)),
                 SpriteStyle{});
  });
  // The first image covers x from -3 to -1, so these two points sit in the middle of its left and
  // right texels. The glyph quad covers 1 to 3: full coverage on the left takes the tint, and zero
  // coverage on the right leaves the background.
  EXPECT_TRUE(IsColor(At(-2.5f, 0), 255, 0, 0));
  EXPECT_TRUE(IsColor(At(-1.5f, 0), 0, 255, 0));
  EXPECT_TRUE(IsColor(At(1.5f, 0), 0, 0, 255));
  EXPECT_TRUE(IsColor(At(2.5f, 0), 0, 0, 0));
  // Right of the quad's centre, where the whole image would show green. Red proves that the
  // texture rectangle cut the right texel off.
  EXPECT_TRUE(IsColor(At(0.3f, 1.5f), 255, 0, 0));
}

TEST_F(BatchingTest, ATexturedMeshMayAlsoHoldShapes) {
  // Text with an inline shape: glyph quads and a shape quad share one mesh and one draw call.
  const uint8_t coverage[1] = {255};
  Texture atlas(1, 1, TextureFormat::R8, coverage, false);
  int calls = 0;
  Render([&](Renderer2D& r) {
    // Room for two quads, with 4 vertices and 6 indices each: the glyph takes the first half and
    // the star the second.
    MeshSpan mesh = r.AllocateMesh(8, 12, DrawOrder{}, &atlas);
    const glm::vec3 corners[4] = {{-2, -0.5f, 0}, {-1, -0.5f, 0}, {-1, 0.5f, 0}, {-2, 0.5f, 0}};
    // The v coordinate runs downwards: the bottom corners get 1 and the top ones 0.
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
      // The shader kind is stored per vertex, which is what lets glyph and shape quads share one
      // draw call.
      mesh.vertices[i] = SpriteVertex{corners[i], uv[i], glm::vec4(0, 0, 1, 1), glm::vec4(0), glm::vec4(0),
                                      static_cast<uint32_t>(SpriteShaderKind::TextureAlpha)};
      mesh.indices[i] = 0;
    }
    const uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(quad), std::end(quad), mesh.indices);
    SpriteStyle red;
    red.color = Color::red;
    // Writes behind the glyph's 4 vertices and 6 indices. The final 4 is the index of the star's
    // first vertex in the mesh; with 0 its triangles would refer to the glyph's corners.
    r.WriteShape(Sprite::Star(5, 0.5f, 1), glm::translate(glm::mat4(1.0f), glm::vec3(1, 0, 0)), red,
                 mesh.vertices + 4, mesh.indices + 6, 4);
    calls = r.End();
    r.Begin(camera.ViewProjectionMatrix(), {WIDTH, HEIGHT});
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsColor(At(-1.5f, 0), 0, 0, 255));
  EXPECT_TRUE(IsColor(At(1, 0), 255, 0, 0));
  // Alpha must be 0 as well, so the star's quad leaves no trace outside its outline.
  EXPECT_TRUE(IsColor(At(1, -0.45f), 0, 0, 0, 0));  // between the star's lower points
}
