/*
 * Renders small scenes through the pipeline and compares pixels to check inversion, bloom, lens
 * distortion and custom image passes, alone and combined. Effects are set on Post() before a
 * Render call, and At then reads the finished frame at a scene position. Settings stay in force
 * between the renders of a test, so a test changes just what it compares. Image passes and their
 * shaders are locals, so tests remove the passes before these go out of scope.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/PostEffects.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderLibrary.h"

using namespace Engine;

class PostEffectsTest : public RenderFixture {
 protected:
  // The size is the diameter: the default dot reaches 0.5 units from its centre, so samples at x =
  // 0.8 lie in its halo and those at 2 or more on the background.
  void DrawDot(Renderer2D& r, const Color& color = Color::white, glm::vec2 at = {0, 0}, float size = 1) {
    SpriteStyle style;
    style.color = color;
    r.DrawSprite(Sprite::Circle(size), glm::translate(glm::mat4(1.0f), glm::vec3(at, 0)), style);
  }
  PostEffects& Post() { return pipeline.Post(); }
};

TEST_F(PostEffectsTest, InversionTurnsEveryColourIntoItsNegative) {
  ASSERT_TRUE(Post().SetColorInversion(true));
  Render([&](Renderer2D& r) { DrawDot(r, Color::red); }, Color(0.2f, 0.4f, 0.6f));
  EXPECT_TRUE(IsColor(At(0, 0), 0, 255, 255, 2));
  // The background 0.2, 0.4, 0.6 becomes 0.8, 0.6, 0.4, which is 204, 153, 102.
  EXPECT_TRUE(IsColor(At(2, 1), 204, 153, 102, 2));
  Post().SetColorInversion(false);
  Render([&](Renderer2D& r) { DrawDot(r, Color::red); }, Color(0.2f, 0.4f, 0.6f));
  EXPECT_TRUE(IsColor(At(0, 0), 255, 0, 0, 2));
}

TEST_F(PostEffectsTest, InversionThatCannotCompileReportsFailureAndLogsTheShaderName) {
  Shader broken = MakeImageShader("Test/BrokenNegative", "this is not a shader");
  // The capture starts before the shader is handed over, so the message is caught whichever of the
  // next calls reports it.
  Log::Capture log;
  Post().SetInversionShader(&broken);
  // Turning the effect on reports a compile failure at once through the return value, and the
  // effect stays off.
  EXPECT_FALSE(Post().SetColorInversion(true));
  EXPECT_FALSE(Post().ColorInversion());
  EXPECT_TRUE(log.Contains("Test/BrokenNegative"));
  EXPECT_FALSE(broken.Error().empty());
  // The frame still renders, uninverted.
  Render([&](Renderer2D& r) { DrawDot(r, Color::red); });
  EXPECT_TRUE(IsColor(At(0, 0), 255, 0, 0, 2));
  // Null brings back a working inversion, and it also detaches the local shader before that is
  // destroyed.
  Post().SetInversionShader(nullptr);
  EXPECT_TRUE(Post().SetColorInversion(true));
}

TEST_F(PostEffectsTest, BloomSpreadsAHaloBrighterThanTheBackground) {
  const auto halo = [&](bool on) {
    // Intensity and threshold are set in both cases, so the switch alone makes the difference.
    Post().bloom.enabled = on;
    Post().bloom.intensity = 5;
    Post().bloom.threshold = 0.5f;
    Render([&](Renderer2D& r) { DrawDot(r); });
    return Brightness(At(0.8f, 0));  // 0.3 units outside the dot's rim
  };
  EXPECT_EQ(halo(false), 0);
  const int withBloom = halo(true);
  EXPECT_GT(withBloom, 30);
  EXPECT_LT(Brightness(At(4, 2.2f)), withBloom);  // the halo fades with distance
  // Brightness adds up three channels, so this allows each to be one step short of 255.
  EXPECT_GE(Brightness(At(0, 0)), 3 * 254);       // the dot itself stays white
}

TEST_F(PostEffectsTest, BloomColourTintsTheHaloOnlyWhileOverridden) {
  Post().bloom.enabled = true;
  Post().bloom.intensity = 8;
  Post().bloom.threshold = 0.5f;
  Post().bloom.color = Color::red;
  // The red is already set here but must have no effect until the override is switched on.
  Post().bloom.colorOverride = false;
  Render([&](Renderer2D& r) { DrawDot(r); });
  const Rgba white = At(0.8f, 0);
  EXPECT_NEAR(white.r, white.g, 2);
  EXPECT_NEAR(white.r, white.b, 2);
  Post().bloom.colorOverride = true;
  Render([&](Renderer2D& r) { DrawDot(r); });
  const Rgba red = At(0.8f, 0);
  EXPECT_GT(red.r, 30);
  EXPECT_LE(red.g, 2);
  EXPECT_LE(red.b, 2);
}

TEST_F(PostEffectsTest, DimSceneBelowTheThresholdDoesNotBloom) {
  Post().bloom.enabled = true;
  Post().bloom.intensity = 10;
  Post().bloom.threshold = 0.9f;
  // With the soft knee that BloomChainTest models, glow begins at half the threshold, here 0.45.
  // Grey 0.3 is below that, and the high intensity would expose any light leaking through.
  Render([&](Renderer2D& r) { DrawDot(r, Color(0.3f, 0.3f, 0.3f)); });
  EXPECT_EQ(Brightness(At(0.8f, 0)), 0);
}

TEST_F(PostEffectsTest, LensDistortionBulgesTheCentreOutAndPinchesItIn) {
  // A small dot off centre: positive intensity magnifies around the centre, pushing it outward.
  const auto dotAt = [&](float intensity) {
    Post().lensDistortion.enabled = intensity != 0;
    Post().lensDistortion.intensity = intensity;
    Render([&](Renderer2D& r) { DrawDot(r, Color::white, {1.2f, 0}, 0.2f); });
    // Brightest column along the middle row.
    int best = 0, bestX = -1;
    for (int x = 0; x < WIDTH; ++x) {
      // Reads the red channel of the four bytes per pixel. The strict comparison keeps the
      // leftmost column among equally bright ones, and -1 remains if the row is black.
      const int v = pixels[(static_cast<size_t>(HEIGHT / 2) * WIDTH + x) * 4];
      if (v > best) best = v, bestX = x;
    }
    return bestX;
  };
  const int plain = dotAt(0);
  // The dot sits right of the centre, so magnifying moves it to a higher column and pinching to a
  // lower one.
  EXPECT_GT(dotAt(60), plain + 3);
  EXPECT_LT(dotAt(-60), plain - 1);
}

TEST_F(PostEffectsTest, ImagePassesRunInOrderAndSkipShadersThatFail) {
  Shader redOnly = MakeImageShader("Test/RedOnly", R"(
in vec2 v_UV;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() { o_Color = vec4(texture(u_Source, v_UV).r, 0.0, 0.0, 1.0); }
)");
  Shader broken = MakeImageShader("Test/Broken", "nope");
  // The passes point to the shaders, so the shaders are declared first and destroyed last.
  ImagePass first(&redOnly), second(&broken);
  ASSERT_TRUE(Post().AddPass(first));
  // Adding a pass with a broken shader succeeds; the failure shows up while a frame is drawn,
  // which is why the log is captured around Render below.
  ASSERT_TRUE(Post().AddPass(second));
  ASSERT_TRUE(Post().SetColorInversion(true));  // after the passes: white -> red -> cyan
  {
    Log::Capture log;
    Render([&](Renderer2D& r) { DrawDot(r); });
    EXPECT_TRUE(log.Contains("Test/Broken"));
  }
  EXPECT_TRUE(IsColor(At(0, 0), 0, 255, 255, 2));
  // The black background has no red to keep, so it stays black through the first pass and is then
  // inverted to white.
  EXPECT_TRUE(IsColor(At(2, 1), 255, 255, 255, 2));
  first.enabled = false;
  Render([&](Renderer2D& r) { DrawDot(r); });
  // With the first pass off and the broken one skipped, inversion alone turns the white dot black.
  EXPECT_TRUE(IsColor(At(0, 0), 0, 0, 0, 2));
  Post().RemovePass(first);
  Post().RemovePass(second);
  Post().SetColorInversion(false);
  EXPECT_FALSE(Post().Active());
}

TEST_F(PostEffectsTest, BloomAndInversionLookTheSameUnderABarelyThereDistortion) {
  // A distorted frame reads the scene through filtered lookups rather than pixel by pixel.
  std::vector<Rgba> seen[2];
  for (int distorted = 0; distorted < 2; ++distorted) {
    Post().bloom.enabled = true;
    Post().bloom.intensity = 5;
    Post().bloom.threshold = 0.5f;
    Post().lensDistortion.enabled = distorted == 1;
    // Too weak to shift the picture visibly, yet the effect is enabled, so the frame takes the
    // filtered path.
    Post().lensDistortion.intensity = 0.01f;
    for (bool invert : {false, true}) {
      ASSERT_TRUE(Post().SetColorInversion(invert));
      Render([&](Renderer2D& r) { DrawDot(r, Color(1, 0.5f, 0.2f)); }, Color(0.1f, 0.1f, 0.1f));
      for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.8f, 0), glm::vec2(3, 2)}) seen[distorted].push_back(At(p.x, p.y));
    }
  }
  ASSERT_EQ(seen[0].size(), seen[1].size());
  // Each list holds six samples, three points without inversion and then the same three with it,
  // so equal indices compare the same place and setting.
  for (size_t i = 0; i < seen[0].size(); ++i) EXPECT_TRUE(IsColor(seen[1][i], seen[0][i].r, seen[0][i].g, seen[0][i].b, 6)) << i;
  // The background alone is about 25, so this makes sure the compared frames really contain a
  // glow.
  EXPECT_GT(seen[0][1].r, 35);  // the halo beside the dot
}

TEST_F(PostEffectsTest, UnderTheInversionWhatIsShownLightGlowsAndALightFloorShownDarkDoesNot) {
  // A negative palette: a dark ship on a light floor, shown as a light ship on a dark floor.
  Post().bloom.enabled = true;
  Post().bloom.intensity = 5;
  Post().bloom.threshold = 0.5f;
  ASSERT_TRUE(Post().SetColorInversion(true));
  for (bool distorted : {false, true}) {
    SCOPED_TRACE(distorted ? "distorted" : "plain");
    Post().lensDistortion.enabled = distorted;
    Post().lensDistortion.intensity = 0.01f;
    Render([&](Renderer2D& r) { DrawDot(r, Color(0.1f, 0.1f, 0.1f)); }, Color(0.9f, 0.9f, 0.9f));
    // The floor is drawn at 0.9 but shown at 0.1, or about 25. If bloom measured the colour before
    // inversion, the floor would pass the threshold of 0.5 and glow.
    EXPECT_TRUE(IsColor(At(3, 2), 25, 25, 25, 3)) << "the floor far from the dot: shown dark, no glow";
    // The dot goes the other way, from 0.1 to 0.9, which is 229 in each channel and above the
    // threshold.
    EXPECT_GE(Brightness(At(0, 0)), 3 * 229) << "the dot, shown light";
    EXPECT_GT(Brightness(At(0.8f, 0)), 3 * 25 + 30) << "and glowing";
  }
}

TEST_F(PostEffectsTest, AnInvertingPassShowsAdditiveLightAsLightAndKeepsALightFloorDark) {
  // The negative palette again, inverted by an image pass that says it inverts: the floor must
  // not glow, and an additive glow drawn on it must show as light, not as a shadow.
  ImagePass negative(ShaderLibrary::Find("Hidden/Negative"));
  // This flag tells the pipeline that the pass inverts, so that bloom and additive sprites can be
  // handled for the picture as shown.
  negative.invertsColors = true;
  ASSERT_TRUE(Post().AddPass(negative));
  Post().bloom.enabled = true;
  Post().bloom.intensity = 5;
  Post().bloom.threshold = 0.5f;
  Render([&](Renderer2D& r) {
    SpriteStyle style;
    style.color = Color(1, 1, 1, 0.5f);
    // Plainly added to the floor, this light would saturate, 0.9 + 0.5 clamped to 1, and the
    // negative would show it as 0, darker than the floor's 0.1.
    style.blend = BlendMode::Additive;
    r.DrawSprite(Sprite::Circle(1), glm::mat4(1.0f), style);
  }, Color(0.9f, 0.9f, 0.9f));
  EXPECT_TRUE(IsColor(At(3, 2), 25, 25, 25, 3)) << "the floor far from the glow";
  EXPECT_GT(Brightness(At(0, 0)), 3 * 25 + 100) << "the glow, shown as light";
  Post().RemovePass(negative);
}

TEST_F(PostEffectsTest, TheNegativeAloneIsDoneWhileTheSceneIsCompositedNotByDrawingTheImageAgain) {
  Post().bloom.enabled = true;
  Post().bloom.intensity = 5;
  Post().bloom.threshold = 0.5f;
  std::vector<Rgba> seen;
  // Each call renders the same scene, appends three samples (dot, halo, far floor) and returns the
  // frame's draw calls, so the order of the calls decides which indices belong to which setup.
  const auto drawCalls = [&] {
    Render([&](Renderer2D& r) { DrawDot(r); }, Color(0.2f, 0.2f, 0.2f));
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(0.8f, 0), glm::vec2(3, 2)}) seen.push_back(At(p.x, p.y));
    return FrameStats().drawCalls;
  };
  const int plain = drawCalls();
  ImagePass negative(ShaderLibrary::Find("Hidden/Negative"));
  negative.invertsColors = true;
  ASSERT_TRUE(Post().AddPass(negative));
  // An equal count means that the negative was folded into a draw the plain frame already makes.
  EXPECT_EQ(drawCalls(), plain);
  // A copy after it makes the negative a pass of its own: the image is drawn twice more.
  Shader copy = MakeImageShader("Test/Copy", R"(
in vec2 v_UV;
uniform sampler2D u_Source;
out vec4 o_Color;
void main() { o_Color = vec4(texture(u_Source, v_UV).rgb, 1.0); }
)");
  ImagePass after(&copy);
  ASSERT_TRUE(Post().AddPass(after));
  // One extra draw is the negative, now on its own, and the other is the copy.
  EXPECT_EQ(drawCalls(), plain + 2);
  Post().RemovePass(after);
  Post().RemovePass(negative);
  // Both ways show the same negative: a dark dot whose light floor glows around it.
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(IsColor(seen[3 + i], seen[6 + i].r, seen[6 + i].g, seen[6 + i].b, 2)) << i;
  // Samples 3 and 5 are the dot and the far floor of the composited negative: white became black,
  // and the 0.2 floor became 0.8.
  EXPECT_LT(Brightness(seen[3]), Brightness(seen[5]));
}
