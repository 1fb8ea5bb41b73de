/*
 * Checks two kinds of full-screen effect: the bloom and lens distortion settings that FX_Manager
 * drives on a PostProcessVolume, and the inversion drawn by NegativeColors. The first group works
 * on plain numbers: it triggers an effect, steps time and reads the volume. The second renders
 * real frames on a small headless device and compares the centre pixel, and it is skipped where no
 * device can be created. Both take ship choices and state changes from FxScene's palette and its
 * Go helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/shooter/fx/FX_Manager.h"
#include "game/shooter/fx/NegativeColors.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "tests/game/shooter/fx/FxScene.h"

using namespace Vorlaine::Shooter;
using Engine::Color;
using Vorlaine::Core::State;

namespace {

// --- Post effects -----------------------------------------------------------------------

class PostFx : public FxScene {
 protected:
  // The volume is handed over before the first frame, because the manager fetches its settings
  // when it starts. The intensity of 5.82 is the resting value the overheat tests expect to come
  // back to.
  PostFx() {
    Engine::GameObject& v = scene.CreateObject("PostProcess");
    volume = &v.AddComponent<Engine::PostProcessVolume>();
    volume->bloom.enabled = true;
    volume->bloom.intensity = 5.82f;
    volume->bloom.color = Color::magenta;
    fx = &scene.CreateObject("FX_Manager").AddComponent<FX_Manager>();
    fx->m_Volume = volume;
    StepFrames(1);
  }
  Engine::PostProcessVolume* volume = nullptr;
  FX_Manager* fx = nullptr;
};

TEST_F(PostFx, FetchesTheVolumesSettingsWhenItStarts) {
  EXPECT_EQ(FX_Manager::Instance, fx);
  // The addresses are compared, not the values: the manager writes straight into the volume, so a
  // copy of the settings would leave the image unchanged.
  EXPECT_EQ(fx->m_Bloom, &volume->bloom);
  EXPECT_EQ(fx->m_LensDistorsion, &volume->lensDistortion);
}

TEST_F(PostFx, BloomTakesThePaletteColourWhenPlayStartsOrResumes) {
  struct Case {
    bool negative;
    State from, to;
    bool recoloured;
  };
  // Entering INGAME recolours the bloom whichever of the three listed states came before; leaving
  // it, or moving between two other states, does not.
  const Case cases[] = {
      {false, State::CHARACTER_SELECTION, State::INGAME, true}, {true, State::CHARACTER_SELECTION, State::INGAME, true},
      {false, State::PAUSE, State::INGAME, true},               {true, State::PAUSE, State::INGAME, true},
      {false, State::TUTORIAL, State::INGAME, true},            {false, State::MENU, State::TUTORIAL, false},
      {false, State::INGAME, State::PAUSE, false},              {false, State::INGAME, State::RESULT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.negative ? "negative " : "") << Vorlaine::Core::ToString(c.from) << " -> "
                                    << Vorlaine::Core::ToString(c.to));
    // Reset in each round, so that a colour left by the previous case cannot pass for a fresh one.
    volume->bloom.color = Color::magenta;
    // The ship is chosen before the state changes, as the colour is taken during the change. Seed
    // 2 makes First_Color Shade(6), which is (0.3, 0.5, 0.7), unlike both magenta and the grey.
    palette->ChangeDA(Ship(c.negative, 2));
    Go(c.from, c.to);
    // Negative mode blooms grey.
    const Color expected = !c.recoloured ? Color::magenta : c.negative ? Color(0.5f, 0.5f, 0.5f, 1) : palette->FirstColor;
    EXPECT_EQ(volume->bloom.color, expected);
  }
}

TEST_F(PostFx, OverheatOverridesTheBloomColourAndFlaresItUntilItEnds) {
  fx->OverHeatEffect();
  EXPECT_TRUE(volume->bloom.colorOverride);
  // The rise is sampled at 0.05 s, where it must lie strictly between 5.82 and 30, and again at
  // 0.15 s, where it must have arrived.
  Step(0.05f);
  EXPECT_GT(volume->bloom.intensity, 5.82f);
  EXPECT_LT(volume->bloom.intensity, 30);
  Step(0.1f);
  EXPECT_FLOAT_EQ(volume->bloom.intensity, 30);
  // Tint() depends on the override flag: it gives the bloom colour while the flag is set and white
  // once it is cleared.
  EXPECT_EQ(volume->bloom.Tint(), volume->bloom.color);

  fx->OverHeatEffectEnd();
  EXPECT_FALSE(volume->bloom.colorOverride);
  Step(0.15f);
  EXPECT_FLOAT_EQ(volume->bloom.intensity, 5.82f);
  EXPECT_EQ(volume->bloom.Tint(), Color::white);
}

TEST_F(PostFx, LensDistortionPulsesOutAndBack) {
  fx->LensDistorsionEffect();
  // Times add up from the request: full at 0.15 s, held at 0.35 s, falling at 0.6 s and back to
  // zero by 0.9 s.
  Step(0.15f);
  EXPECT_FLOAT_EQ(volume->lensDistortion.intensity, 60);
  Step(0.2f);  // 0.35 s: still holding
  EXPECT_FLOAT_EQ(volume->lensDistortion.intensity, 60);
  Step(0.25f);  // 0.6 s: on the way back
  EXPECT_GT(volume->lensDistortion.intensity, 0);
  EXPECT_LT(volume->lensDistortion.intensity, 60);
  Step(0.3f);
  EXPECT_FLOAT_EQ(volume->lensDistortion.intensity, 0);
}

TEST_F(PostFx, FollowsTheShipsOverheat) {
  // A ship in the scene before the manager starts.
  auto& ship = scene.CreateObject("Ship").AddComponent<PlayerBehaviour>();
  // The fixture's manager has already started without a ship, so a second one is made here that
  // can find the ship at its own start. Both share the volume.
  auto& manager = scene.CreateObject("FX_Manager").AddComponent<FX_Manager>();
  manager.m_Volume = volume;
  StepFrames(1);
  ship.OnOverHeat.Raise();
  Step(0.15f);
  EXPECT_TRUE(volume->bloom.colorOverride);
  EXPECT_FLOAT_EQ(volume->bloom.intensity, 30);
  ship.OnEndOverHeat.Raise();
  Step(0.15f);
  EXPECT_FALSE(volume->bloom.colorOverride);
  EXPECT_FLOAT_EQ(volume->bloom.intensity, 5.82f);
  // The setter belongs to the class and not to this scene, so clearing it keeps later tests from
  // inheriting a value set during this one.
  Vorlaine::Core::GameManager::SetShipMusicSource(nullptr);
}

TEST_F(PostFx, EffectsWithoutTheVolumeAreSkipped) {
  // Leaves a distortion tween running at the moment its volume is destroyed.
  fx->LensDistorsionEffect();
  scene.Destroy(volume->GetGameObject());
  StepFrames(1);
  Engine::Log::Capture log;
  fx->OverHeatEffect();
  fx->LensDistorsionEffect();
  Go(State::CHARACTER_SELECTION, State::INGAME);
  Step(1);  // the tween on the volume ended with it
  EXPECT_TRUE(log.Contains("[FX_Manager]"));
}

// --- Inversion pass ---------------------------------------------------------------------

Engine::GraphicsDevice* Device() {
  // The static is initialised on the first call and shared by the tests after it. A null result is
  // kept as well, so creation is not tried again.
  static std::unique_ptr<Engine::GraphicsDevice> device = [] {
    Engine::GraphicsDeviceOptions options;
    options.width = 64;
    options.height = 36;
    options.headless = true;
    options.resizable = false;
    return Engine::GraphicsDevice::Create(options);
  }();
  return device.get();
}

class Inversion : public FxScene {
 protected:
  static constexpr Color BACKGROUND{0.2f, 0.4f, 0.6f, 1};

  void SetUp() override {
    device = Device();
    // A skip in SetUp also keeps the test body from running, so no test goes on with a null
    // device.
    if (!device) GTEST_SKIP() << "no graphics device here";
    scene.AddSystem<Engine::RenderSystem>(scene, device);
    Engine::GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    camera = &cam.AddComponent<Engine::Camera>();
    camera->SetBackgroundColor(BACKGROUND);
    negative = &cam.AddComponent<NegativeColors>();
  }

  // Renders a frame and gives the centre pixel.
  glm::ivec3 Pixel() {
    // The pixels are read after the frame is drawn and before it is presented. Each call also
    // advances the scene by one frame, which counts in tests that depend on time.
    device->BeginFrame();
    StepFrames(1);
    const std::vector<uint8_t> rgba = device->ReadPixels();
    const glm::ivec2 size = device->DrawableSize();
    // Row times width plus column, at four bytes a pixel: for 64 x 36 that is (18 * 64 + 32) * 4 =
    // 4736.
    const size_t i = (static_cast<size_t>(size.y / 2) * size.x + size.x / 2) * 4;
    device->Present();
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // Allows each channel to be off by 3 of 255, which absorbs rounding in the conversion to bytes.
  static bool Near(glm::ivec3 a, glm::ivec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::ivec3(3))); }
  // The background in bytes: 0.2, 0.4 and 0.6 times 255. Inverted() is 255 minus each, so 51
  // becomes 204; both must change together with BACKGROUND.
  static glm::ivec3 Normal() { return {51, 102, 153}; }
  static glm::ivec3 Inverted() { return {204, 153, 102}; }

  Engine::GraphicsDevice* device = nullptr;
  Engine::Camera* camera = nullptr;
  NegativeColors* negative = nullptr;
};

TEST_F(Inversion, TheBuiltInShaderInvertsEveryFrame) {
  EXPECT_TRUE(Near(Pixel(), Inverted()));
  EXPECT_TRUE(negative->Enabled());
  EXPECT_TRUE(negative->IsInverting());
  EXPECT_TRUE(Near(Pixel(), Inverted()));

  negative->SetEnabled(false);
  EXPECT_TRUE(Near(Pixel(), Normal()));
  negative->SetEnabled(true);
  EXPECT_TRUE(Near(Pixel(), Inverted()));
}

TEST_F(Inversion, AShaderTheGpuCannotCompileDisablesTheComponent) {
  Engine::Shader broken = Engine::MakeImageShader("Test/Broken", "this is not a shader");
  // Set before any frame has run, so the failure falls inside the first Pixel() call, where the
  // log is already being captured.
  negative->m_NegativeShader = &broken;
  Engine::Log::Capture log;
  EXPECT_TRUE(Near(Pixel(), Normal()));
  EXPECT_FALSE(negative->Enabled());
  EXPECT_FALSE(negative->m_negativeMaterial.has_value());
  EXPECT_TRUE(log.Contains("[NegativeColors]"));
  // Switched on later, it has no pass: the image is copied unchanged.
  negative->SetEnabled(true);
  EXPECT_TRUE(Near(Pixel(), Normal()));
  EXPECT_FALSE(negative->IsInverting());
}

TEST_F(Inversion, ANegativeShipInvertsTheImageSixTenthsOfASecondLater) {
  // The component inverts by default, so it is switched off first; otherwise the later inversion
  // would prove nothing about the library.
  negative->SetEnabled(false);
  auto& library = scene.CreateObject("Library").AddComponent<Skills::Library>();
  library.NegativeColor = negative;
  StepFrames(1);

  palette->ChangeDA(Ship(true));
  // Pixel() adds a frame of its own to the 0.5 s, and the image must still be normal then.
  Step(0.5f);
  EXPECT_TRUE(Near(Pixel(), Normal()));
  Step(0.1f);
  EXPECT_TRUE(Near(Pixel(), Inverted()));

  // A normal ship chosen afterwards does not touch it; the menu switches it off.
  palette->ChangeDA(Ship(false));
  Step(1);
  EXPECT_TRUE(Near(Pixel(), Inverted()));
  Go(State::RESULT, State::MENU);
  EXPECT_TRUE(Near(Pixel(), Normal()));
}

}  // namespace
