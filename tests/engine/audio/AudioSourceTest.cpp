/*
 * Runs AudioSource components in a scene and measures the sound captured on a loopback device.
 * StepFrames advances the scene, its AudioSystem updates the device, and with capture on that
 * update stores the rendered samples. The tests then read the last sample as the current level.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/SceneFixture.h"

using namespace Engine;

// Opened before the scene and closed after it.
struct SourceTestLoopback {
  std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback(48000, 1);
};

// The order of the bases matters: they are built left to right and destroyed in reverse, so the
// device outlives the scene and its sources.
class AudioSourceTest : protected SourceTestLoopback, public SceneFixture {
 protected:
  void SetUp() override {
    ASSERT_NE(device, nullptr);
    device->SetCapture(true);
  }
  // The latest captured sample, or 0 when nothing has been rendered yet.
  float Level() const { return device->Captured().empty() ? 0.0f : device->Captured().back(); }
  static AudioClipPtr Clip(float seconds) {
    return std::make_shared<AudioClip>("dc", std::vector<float>(size_t(seconds * 48000), 0.5f), 48000);
  }
};

// Nothing adds an AudioSystem by hand; adding the component does. At 60 frames a second one frame
// is 48000 / 60 = 800 samples.
TEST_F(AudioSourceTest, TheFirstSourceBringsTheSystemThatMixesEachFrame) {
  EXPECT_EQ(scene.GetSystem<AudioSystem>(), nullptr);
  GameObject& o = scene.CreateObject("Speaker");
  AudioSource& s = o.AddComponent<AudioSource>();
  ASSERT_NE(scene.GetSystem<AudioSystem>(), nullptr);
  s.SetClip(Clip(1.0f));
  s.Play();
  StepFrames(3);
  EXPECT_EQ(device->Captured().size(), 3u * 800u);
  EXPECT_NEAR(Level(), 0.5f, 1e-4f);
  EXPECT_NEAR(s.Time(), 0.05f, 1e-3f);
}

// The level is 0.5 * (1 - distance / 20): 0.25 at 10 and 0.125 at 15. Moving the camera onto the
// speaker brings the distance to 0 and the full 0.5 back.
TEST_F(AudioSourceTest, A3DSourceFollowsItsObjectAndTheListenerFollowsItsOwn) {
  GameObject& camera = scene.CreateObject("Camera");
  camera.AddComponent<AudioListener>();
  camera.GetTransform().SetPosition({0, 0, -10});
  GameObject& o = scene.CreateObject("Speaker");
  AudioSource& s = o.AddComponent<AudioSource>();
  s.SetClip(Clip(2.0f));
  s.SetSpatialBlend(1.0f);
  s.SetRolloffMode(AudioRolloffMode::Linear);
  s.SetMinDistance(0.0f);
  s.SetMaxDistance(20.0f);
  o.GetTransform().SetPosition({0, 0, 0});  // 10 from the listener
  s.Play();
  StepFrames(2);
  EXPECT_NEAR(Level(), 0.25f, 1e-3f);
  o.GetTransform().SetPosition({0, 0, 5});
  StepFrames(2);
  EXPECT_NEAR(Level(), 0.125f, 1e-3f);
  camera.GetTransform().SetPosition({0, 0, 5});
  StepFrames(2);
  EXPECT_NEAR(Level(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
  GameObject& o = scene.CreateObject("Speaker");
  // Inactive first, so the clip can be set before the source is enabled and plays on awake.
  o.SetActive(false);
  AudioSource& s = o.AddComponent<AudioSource>();
  s.SetClip(Clip(1.0f));
  EXPECT_TRUE(s.PlayOnAwake());
  o.SetActive(true);
  EXPECT_TRUE(s.IsPlaying());
  o.SetActive(false);
  EXPECT_FALSE(s.IsPlaying());
  // Shows that the sound above came from this flag: enabling alone starts nothing.
  s.SetPlayOnAwake(false);
  o.SetActive(true);
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(AudioSourceTest, CurvesAreKeptPerType) {
  GameObject& o = scene.CreateObject("Speaker");
  AudioSource& s = o.AddComponent<AudioSource>();
  s.SetCustomCurve(AudioSourceCurveType::CustomRolloff, AnimationCurve::Linear(0, 1, 1, 0.5f));
  s.SetCustomCurve(AudioSourceCurveType::Spread, AnimationCurve::Constant(0, 1, 90));
  EXPECT_FLOAT_EQ(s.GetCustomCurve(AudioSourceCurveType::CustomRolloff).Evaluate(1.0f), 0.5f);
  EXPECT_FLOAT_EQ(s.GetCustomCurve(AudioSourceCurveType::Spread).Evaluate(0.5f), 90.0f);
  // This type was never set, so it must show neither of the curves stored above.
  EXPECT_FLOAT_EQ(s.GetCustomCurve(AudioSourceCurveType::SpatialBlend).Evaluate(0.5f), 0.0f);
}
