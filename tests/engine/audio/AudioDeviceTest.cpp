/*
 * Plays clips through a mixer and measures what comes out. Most tests use OpenAL Soft's loopback
 * device, which renders into a buffer on request, so time moves by the samples asked for and not
 * by the wall clock. Clips hold one constant value, which lets a single output sample stand for
 * the gain applied. Voices find the device through AudioDevice::Current(), so a device has to be
 * open before a voice plays. The last two tests cover the silent device and the fallback to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

constexpr int RATE = 48000;

// The sample count is the length times the clip's own rate, which may differ from the device's:
// 0.1 s at 22050 makes 2205 samples.
AudioClipPtr ConstantClip(float value, float seconds, int rate = RATE) {
  return std::make_shared<AudioClip>("dc", std::vector<float>(size_t(seconds * float(rate)), value), rate);
}

}  // namespace

// Opens a fresh one-channel device for each test, so a buffer holds one float per sample frame.
// Voices are locals of the test body and are normally gone before the fixture closes the device.
class LoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device = AudioDevice::OpenLoopback(RATE, 1);
    ASSERT_NE(device, nullptr) << "OpenAL Soft's loopback device is needed";
  }
  // Mixes `seconds` and returns the last sample, after OpenAL's gain smoothing has settled.
  float Settled(float seconds = 0.05f) {
    std::vector<float> out(size_t(seconds * RATE));
    // No time passes in this update; it hands changed volumes and mixer levels to the voices
    // before the samples are made.
    device->Update(0.0f);
    device->Render(out);
    return out.back();
  }
  // Like Settled, but returns the whole block, for tests that move the clock or look at each
  // sample.
  std::vector<float> Mix(float seconds) {
    std::vector<float> out(size_t(seconds * RATE));
    device->Update(0.0f);
    device->Render(out);
    return out;
  }
  std::unique_ptr<AudioDevice> device;
};

// The gain is 10^(dB/20): -6.0206 dB gives 0.5 and 20 dB gives 10. From -80 dB down it is exactly
// 0.
TEST(AudioMixerTest, DecibelsMapToGainAndBack) {
  struct Case { float db, gain; };
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{20, 10}, Case{-20, 0.1f}, Case{-80, 0}, Case{-120, 0}}) {
    EXPECT_NEAR(DecibelToGain(c.db), c.gain, 1e-4f) << c.db;
    // Silence does not map back to one level: -80 and -120 dB both give gain 0, so the way back is
    // checked once, below, as -80.
    if (c.gain > 0) {
      EXPECT_NEAR(GainToDecibel(c.gain), c.db, 1e-3f) << c.gain;
    }
  }
  EXPECT_FLOAT_EQ(GainToDecibel(0.0f), -80.0f);
}

// MainVolume sets the Master group and AmbienceVolume its child, and a group's chain gain is the
// product up to the root. Halving both leaves Ambience at 0.5 * 0.5 = 0.25, while SoundEffect gets
// only the master's 0.5.
TEST(AudioMixerTest, ExposedParametersReachTheirGroupsAndChainToTheParent) {
  auto mixer = AudioMixer::CreateGameMixer();
  AudioMixerGroup* master = mixer->FindGroup("Master");
  AudioMixerGroup* ambience = mixer->FindGroup("Ambience");
  AudioMixerGroup* effects = mixer->FindGroup("SoundEffect");
  ASSERT_TRUE(master && ambience && effects);

  // Starts at a value other than the expected 0, so a GetFloat that wrote nothing would be
  // noticed.
  float db = 1.0f;
  EXPECT_TRUE(mixer->GetFloat("MainVolume", db));
  EXPECT_EQ(db, 0.0f);
  // The group exists, but no parameter of this name is exposed for it.
  EXPECT_FALSE(mixer->GetFloat("SoundEffectVolume", db));
  EXPECT_FALSE(mixer->SetFloat("Nope", 3.0f));

  // The counter belongs to the class and not to this mixer, so earlier tests may have raised it;
  // only the increase is compared.
  const uint64_t before = AudioMixer::Revision();
  EXPECT_TRUE(mixer->SetFloat("MainVolume", -6.0206f));
  EXPECT_TRUE(mixer->SetFloat("AmbienceVolume", -6.0206f));
  EXPECT_GT(AudioMixer::Revision(), before);
  EXPECT_NEAR(master->ChainGain(), 0.5f, 1e-4f);
  EXPECT_NEAR(ambience->ChainGain(), 0.25f, 1e-4f);
  EXPECT_NEAR(effects->ChainGain(), 0.5f, 1e-4f);
}

// The expected level is 0.5 (the clip) * volume * both gains: the fourth case is 0.5 * 0.5 * 0.5 *
// 0.5 = 0.0625. At +6.0206 dB the gain is 2, which brings the clip just to full scale.
TEST_F(LoopbackTest, RenderedLevelIsVolumeTimesMixerChain) {
  auto mixer = AudioMixer::CreateGameMixer();
  struct Case { float volume, mainDb, ambienceDb, expected; };
  for (Case c : {Case{1, 0, 0, 0.5f}, Case{0.3f, 0, 0, 0.15f}, Case{1, -6.0206f, 0, 0.25f},
                 Case{0.5f, -6.0206f, -6.0206f, 0.0625f}, Case{1, 6.0206f, 0, 1.0f}, Case{1, -80, 0, 0}}) {
    // The mixer is shared by the cases, so both levels are set each time, or one case would leak
    // into the next.
    mixer->SetFloat("MainVolume", c.mainDb);
    mixer->SetFloat("AmbienceVolume", c.ambienceDb);
    // Lives for one case only; a voice left playing would add its level to the next measurement.
    AudioVoice voice;
    voice.SetClip(ConstantClip(0.5f, 1.0f));
    voice.SetOutputGroup(mixer->FindGroup("Ambience"));
    voice.SetVolume(c.volume);
    voice.Play();
    EXPECT_NEAR(Settled(), c.expected, 1e-4f) << c.volume << " " << c.mainDb << " " << c.ambienceDb;
  }
}

TEST_F(LoopbackTest, AClipKeepsSixteenBitSamplesAndPlaysThemAsStored) {
  // 16-bit steps are 1/32768: a sample rounds to the nearest, and what lies past full scale clips.
  const std::vector<float> in = {0.0f, 0.5f, -1.0f, 1.0f, 1.5f, -2.0f, 3.0f / 65536.0f, -0.25f - 0.4f / 32768.0f};
  // In steps: 1.0 would be 32768 and clips to 32767, 3/65536 is 1.5 and rounds to 2, and -0.25 -
  // 0.4/32768 is -8192.4 and rounds to -8192.
  const std::vector<int16_t> stored = {0, 16384, -32768, 32767, 32767, -32768, 2, -8192};
  const AudioClip clip("steps", in, RATE);
  ASSERT_EQ(clip.SampleCount(), in.size());
  EXPECT_EQ(std::vector<int16_t>(clip.Pcm().begin(), clip.Pcm().end()), stored);
  EXPECT_EQ(clip.Pcm().size_bytes(), 2 * in.size());
  EXPECT_FLOAT_EQ(clip.Samples()[1], 0.5f);
  // Full scale does not survive the round trip: 1.0 reads back one step lower.
  EXPECT_FLOAT_EQ(clip.Samples()[3], 32767.0f / 32768.0f);
  // Played unscaled, the level heard is the stored one: 12345 steps.
  AudioVoice voice;
  voice.SetClip(std::make_shared<AudioClip>("level", std::vector<int16_t>(RATE, 12345), RATE));
  voice.Play();
  EXPECT_NEAR(Settled(), 12345.0f / 32768.0f, 1e-5f);
}

// The voice is not restarted between measurements; the update inside Settled is what brings it the
// new level.
TEST_F(LoopbackTest, MixerChangesReachPlayingVoicesOnUpdate) {
  auto mixer = AudioMixer::CreateGameMixer();
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.5f, 1.0f));
  voice.SetOutputGroup(mixer->FindGroup("SoundEffect"));
  voice.Play();
  EXPECT_NEAR(Settled(), 0.5f, 1e-4f);
  mixer->SetFloat("MainVolume", -6.0206f);
  EXPECT_NEAR(Settled(), 0.25f, 1e-4f);
  mixer->SetFloat("AmbienceVolume", -80.0f);  // not this voice's group
  EXPECT_NEAR(Settled(), 0.25f, 1e-4f);
}

// Clip time runs at pitch times mixed time, so 0.1 s of mixing moves a voice at pitch 2 by 0.2 s.
// The steps build on each other: the clip is 0.5 s long, and each Mix or Settled call uses some of
// it up.
TEST_F(LoopbackTest, PitchPauseStopAndLoopFollowTheClock) {
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.5f, 0.5f));
  voice.SetPitch(2.0f);
  voice.Play();
  Mix(0.1f);
  EXPECT_NEAR(voice.Time(), 0.2f, 1e-3f);
  EXPECT_TRUE(voice.IsPlaying());

  voice.Pause();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(voice.IsPaused());
  auto paused = Mix(0.1f);
  EXPECT_NEAR(voice.Time(), 0.2f, 1e-3f);
  // Looks at the whole block, so sound left over at the start of the pause would also fail.
  EXPECT_EQ(*std::max_element(paused.begin(), paused.end()), 0.0f);

  voice.UnPause();
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_NEAR(Settled(0.05f), 0.5f, 1e-4f);
  // Only 0.2 s of the clip is left here, and this would take 0.4 s.
  Mix(0.2f);  // 0.3 s in at pitch 2 the clip has run out
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_FALSE(voice.IsPaused());

  voice.SetLoop(true);
  voice.Play();
  // 0.4 s at pitch 2 is 0.8 s of clip time, and 0.8 - 0.5 leaves 0.3.
  Mix(0.4f);
  EXPECT_TRUE(voice.IsPlaying());
  EXPECT_NEAR(voice.Time(), 0.3f, 1e-3f);  // 0.8 s of clip time wrapped once
  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_EQ(voice.Time(), 0.0f);
  EXPECT_EQ(Settled(), 0.0f);
}

// Play goes back to the start even from a pause; UnPause is the call that carries on. The voice
// was at 0.25 s, so a time below 0.01 can only come from a restart.
TEST_F(LoopbackTest, PlayRestartsAPausedVoiceFromTheBeginning) {
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.5f, 1.0f));
  voice.Play();
  Mix(0.25f);
  voice.Pause();
  voice.Play();
  EXPECT_LT(voice.Time(), 0.01f);
  voice.SetTime(0.5f);
  EXPECT_NEAR(voice.Time(), 0.5f, 1e-3f);
}

// Linear falls from 1 at minDistance to 0 at maxDistance: 12.5 of 25 gives 0.5. Logarithmic is
// minDistance / distance, held at 1 inside the minimum: 1 / 4 = 0.25. The blend mixes this with an
// unattenuated 1, so 0.5 at blend 0.5 becomes 0.75. Custom has no curve set here and is expected
// to give 1 - 5/25 = 0.8.
TEST_F(LoopbackTest, DistanceAttenuationFollowsTheRolloffMode) {
  struct Case { AudioRolloffMode mode; float blend, distance, expected; };
  const Case cases[] = {
      {AudioRolloffMode::Linear, 1, 0, 1},          {AudioRolloffMode::Linear, 1, 12.5f, 0.5f},
      {AudioRolloffMode::Linear, 1, 30, 0},         {AudioRolloffMode::Linear, 0.5f, 12.5f, 0.75f},
      {AudioRolloffMode::Linear, 0, 30, 1},         {AudioRolloffMode::Logarithmic, 1, 4, 0.25f},
      {AudioRolloffMode::Logarithmic, 1, 0.5f, 1},  {AudioRolloffMode::Custom, 1, 5, 0.8f},
      {AudioRolloffMode::Custom, 1, 25, 0},
  };
  for (const Case& c : cases) {
    AudioVoice voice;
    voice.SetClip(ConstantClip(0.5f, 1.0f));
    AudioVoiceSettings& s = voice.Settings();
    s.rolloffMode = c.mode;
    s.spatialBlend = c.blend;
    // Logarithmic divides by the distance relative to this, so a minimum of 0 would leave nothing
    // to scale from.
    s.minDistance = c.mode == AudioRolloffMode::Logarithmic ? 1.0f : 0.0f;
    s.maxDistance = 25.0f;
    device->SetListenerPosition({0, 0, -10});
    // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the voice sits exactly
    // c.distance from the listener, off both axes.
    voice.SetPosition({c.distance * 0.6f, 0, -10 + c.distance * 0.8f});
    EXPECT_NEAR(voice.Attenuation(), c.expected, 1e-4f) << int(c.mode) << " d=" << c.distance;
    voice.Play();
    EXPECT_NEAR(Settled(), 0.5f * c.expected, 2e-4f) << int(c.mode) << " d=" << c.distance;
  }
}

// With capture on, Update renders the elapsed time itself and no Render call is needed. Three
// frames of 1/60 s are 0.05 s, or 48000 / 20 = 2400 samples.
TEST_F(LoopbackTest, CapturedUpdatesHoldTheSoundOfTheElapsedTime) {
  device->SetCapture(true);
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.25f, 1.0f));
  voice.Play();
  for (int i = 0; i < 3; ++i) device->Update(1.0f / 60.0f);
  ASSERT_EQ(device->Captured().size(), size_t(RATE / 20));
  EXPECT_NEAR(device->Captured().back(), 0.25f, 1e-4f);
  EXPECT_NEAR(voice.Time(), 0.05f, 1e-3f);
}

TEST_F(LoopbackTest, VoicesOutlivingTheirDeviceGoInert) {
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.5f, 1.0f));
  voice.Play();
  // Closes the device while the voice still exists. The calls after this must do nothing and must
  // not touch the closed device.
  device.reset();
  EXPECT_EQ(AudioDevice::Current(), nullptr);
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play();
  voice.SetVolume(0.5f);
  EXPECT_EQ(voice.Time(), 0.0f);
}

// A silent device still has to move the clock, or game code waiting for a sound to end would wait
// for ever. The clip lasts 0.1 s: three frames (0.05 s) leave it playing, seven (about 0.117 s)
// are past its end.
TEST(SilentDeviceTest, SoundsStillEndOnTime) {
  auto device = AudioDevice::OpenSilent();
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->GetKind(), AudioDevice::Kind::Silent);
  AudioVoice voice;
  voice.SetClip(ConstantClip(0.5f, 0.1f, 22050));
  voice.Play();
  if (!device->HasMixer()) GTEST_SKIP() << "no loopback extension: silent voices never play";
  EXPECT_TRUE(voice.IsPlaying());
  for (int i = 0; i < 3; ++i) device->Update(1.0f / 60.0f);
  EXPECT_TRUE(voice.IsPlaying());
  for (int i = 0; i < 4; ++i) device->Update(1.0f / 60.0f);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST(DefaultDeviceTest, WithoutASoundCardTheGameRunsSilentlyAfterOneLine) {
  // Must exist before the device is opened, as the line is logged during OpenDefault.
  Log::Capture log;
  auto device = AudioDevice::OpenDefault();
  ASSERT_NE(device, nullptr);
  if (device->GetKind() == AudioDevice::Kind::Output) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_EQ(device->GetKind(), AudioDevice::Kind::Silent);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "[Audio] no sound device found; the game runs without sound");
}
