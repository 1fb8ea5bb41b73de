/*
 * Plays audio events through the manager's static calls and checks what comes out of a loopback
 * device, so volumes, pauses, fades, delays and caps are measured as mixed samples. A test puts
 * its events in the table, creates the manager, plays, and then advances the scene, because the
 * captured level changes only as frames are mixed. Level reads the last sample and Peak the
 * loudest since Fresh, so the first suits steady states and the second proves silence over a
 * stretch of time. Simultaneous sounds add up, which lets one number show which of them are heard.
 */
#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"

using AudioTest::LEVEL;
using Engine::Log::Capture;

class AudioManagerPlay : public AudioScene {};

// The gain is the event's volume times one of the two settings: effects follow the second,
// ambience the first. An effect of 0.6 at setting 50 gives 0.3, so a sample of 0.15, while a music
// setting of 10 leaves an effect at 0.6.
TEST_F(AudioManagerPlay, APlayedEventSoundsAtItsVolumeTimesThePlayersSetting) {
  struct Case { SoundType type; float volume; int music, effect; float gain; };
  const Case cases[] = {
      {SoundType::SoundEffect, 1.0f, 100, 100, 1.0f}, {SoundType::SoundEffect, 0.6f, 100, 50, 0.3f},
      {SoundType::SoundEffect, 0.6f, 10, 100, 0.6f},  {SoundType::Ambience, 0.8f, 50, 100, 0.4f},
      {SoundType::Ambience, 0.8f, 100, 0, 0.8f},      {SoundType::Ambience, 1.0f, 0, 100, 0.0f},
  };
  Event("Shoot", 5.0f);
  CreateManager();
  for (const Case& c : cases) {
    // The record is changed while the manager is already running, so these cases also need Play to
    // use the table's current entry.
    Edit("Shoot", [&](AudioData& d) {
      d.SoundType = c.type;
      d.Volume = c.volume;
    });
    volumes = {c.music, c.effect};
    ASSERT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
    // The first frame may still hold the gain ramp, so the level is read after the second.
    StepFrames(2);
    EXPECT_NEAR(Level(), LEVEL * c.gain, 1e-4f) << int(c.type) << " " << c.volume << " " << c.music << " " << c.effect;
    AudioManager::Stop(AudioEvents::Shoot, 0.0f);
    // Lets the stopped sound leave the mix, so that it does not add to the next case.
    StepFrames(1);
  }
}

TEST_F(AudioManagerPlay, UpdateVolumeReappliesChangedSettingsToLiveSounds) {
  Event("Shoot", 5.0f, 0.6f);
  Event("MainMenu", 5.0f, 0.5f, SoundType::Ambience);
  CreateManager();
  volumes = {100, 50};
  AudioManager::Play(AudioEvents::Shoot);
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL * 0.3f, 1e-4f);
  AudioManager::Play(AudioEvents::MainMenu, true, std::nullopt, 0.9f);  // an override is not kept
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL * (0.3f + 0.9f), 1e-4f);

  volumes = {20, 100};
  AudioManager::Instance->UpdateVolume();
  StepFrames(2);
  // The effect is back at its full 0.6. The ambience falls to 0.5 x 0.2 = 0.1, from the event's
  // own volume and not from the 0.9 it was played with, which makes 0.7 in total.
  EXPECT_NEAR(Level(), LEVEL * (0.6f + 0.5f * 0.2f), 1e-4f);
}

TEST_F(AudioManagerPlay, MixerLevelsFollowSetVolumeAndTheSwitches) {
  Event("Shoot", 5.0f);
  Event("MainMenu", 5.0f, 1.0f, SoundType::Ambience);
  // Set before the manager exists, because the manager saves this level when it is created. A
  // level of -6.0206 dB is a gain of one half.
  mixer->SetFloat("AmbienceVolume", -6.0206f);
  CreateManager();
  EXPECT_FLOAT_EQ(AudioManager::Instance->SavedAmbienceMixerVolume(), -6.0206f);
  float db = 1;
  struct Case { float value, db; };
  // The four points lie on one line, 100 x value - 80 dB: 0.5 gives -30 and 0.8 gives 0.
  for (Case c : {Case{0.8f, 0.0f}, Case{0.0f, -80.0f}, Case{1.0f, 20.0f}, Case{0.5f, -30.0f}}) {
    AudioManager::SetVolume(c.value);
    mixer->GetFloat("MainVolume", db);
    EXPECT_NEAR(db, c.db, 1e-4f) << c.value;
  }
  AudioManager::SetVolume(0.74f);  // -6 dB
  AudioManager::Play(AudioEvents::Shoot);
  AudioManager::Play(AudioEvents::MainMenu);
  StepFrames(2);
  // Both sounds pass the main level of about 0.5, and the ambience is halved again by its own
  // group, hence 0.25. The wider tolerance covers -6 dB being 0.501 and not exactly a half.
  EXPECT_NEAR(Level(), LEVEL * (0.5f + 0.25f), 2e-3f);
  AudioManager::AmbienceVolumeOff();
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL * 0.5f, 2e-3f);
  AudioManager::AmbienceVolumeOn();
  AudioManager::VolumeOff();
  StepFrames(2);
  EXPECT_EQ(Level(), 0.0f);
  AudioManager::VolumeOn();
  StepFrames(2);
  // The earlier levels are back, so switching off and on loses neither the 0.74 set above nor the
  // saved ambience level.
  EXPECT_NEAR(Level(), LEVEL * (0.5f + 0.25f), 2e-3f);
}

TEST_F(AudioManagerPlay, AudioPauseSilencesEverythingAndUnpauseResumesWhereItWas) {
  Event("Shoot", 1.0f);
  Event("MainMenu", 5.0f, 0.5f, SoundType::Ambience);
  CreateManager();
  Engine::AudioSource* shot = AudioManager::Play(AudioEvents::Shoot);
  AudioManager::Play(AudioEvents::MainMenu, true);
  // Takes the one-second shot to its middle, which leaves half a second to play after the pause.
  Step(0.5f);
  const float before = shot->Time();

  Capture log;
  AudioManager::AudioPause();
  EXPECT_TRUE(log.Contains("[AudioManager] Setting pause to True"));
  EXPECT_TRUE(AudioManager::IsAudioPause());
  EXPECT_TRUE(AudioManager::IsAudioPause(SoundType::Ambience));
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
  // One frame lets the sound die away before the capture is cleared; otherwise Peak would pick up
  // samples from before the silence.
  StepFrames(1);
  Fresh();
  Step(2.0f);  // longer than the shot: a paused sound has not finished
  EXPECT_EQ(Peak(), 0.0f);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::Shoot));
  EXPECT_NEAR(shot->Time(), before, 1e-3f);

  AudioManager::AudioUnpause();
  EXPECT_TRUE(log.Contains("[AudioManager] Setting pause to False"));
  StepFrames(2);
  // The shot at 1.0 and the ambience at 0.5 are both back. The play refused during the pause was
  // not queued, or the sum would be 2.5.
  EXPECT_NEAR(Level(), LEVEL * 1.5f, 1e-4f);
  Step(0.6f);  // the shot plays out its second half, then its source is free again
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Shoot));
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::MainMenu));
  EXPECT_NEAR(Level(), LEVEL * 0.5f, 1e-4f);
}

TEST_F(AudioManagerPlay, LosingFocusPausesUntilItComesBack) {
  Event("Shoot", 5.0f);
  CreateManager();
  AudioManager::Play(AudioEvents::Shoot);
  Engine::Application::OnFocusChanged().Raise(false);
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
  StepFrames(2);
  EXPECT_EQ(Level(), 0.0f);
  Engine::Application::OnFocusChanged().Raise(true);
  StepFrames(2);
  // One sound, not two: the play refused while the focus was lost does not start later.
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
}

TEST_F(AudioManagerPlay, PausingOneEventOrOneTypeLeavesTheOthers) {
  Event("Shoot", 5.0f);
  Event("Hit", 5.0f, 0.5f);
  Event("MainMenu", 5.0f, 0.25f, SoundType::Ambience);
  CreateManager();
  AudioManager::Play(AudioEvents::Shoot);
  AudioManager::Play(AudioEvents::Hit);
  AudioManager::Play(AudioEvents::MainMenu, true);
  StepFrames(2);
  // The three volumes, 1, 0.5 and 0.25, give a different sum for each combination, so the level
  // alone tells which events are heard.
  EXPECT_NEAR(Level(), LEVEL * 1.75f, 1e-4f);
  AudioManager::Pause(AudioEvents::Hit);
  StepFrames(1);
  EXPECT_NEAR(Level(), LEVEL * 1.25f, 1e-4f);
  AudioManager::Pause(SoundType::SoundEffect);
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
  StepFrames(1);
  EXPECT_NEAR(Level(), LEVEL * 0.25f, 1e-4f);
  AudioManager::Unpause(SoundType::SoundEffect);  // the whole type again, Hit included
  StepFrames(1);
  EXPECT_NEAR(Level(), LEVEL * 1.75f, 1e-4f);
}

TEST_F(AudioManagerPlay, ALooping2DEventNeverRunsTwice) {
  Event("MainMenu", 2.0f, 1.0f, SoundType::Ambience);
  CreateManager();
  Engine::AudioSource* first = AudioManager::Play(AudioEvents::MainMenu, true);
  Step(3.0f);  // past the clip's length: it loops
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);

  Engine::AudioSource* second = AudioManager::Play(AudioEvents::MainMenu, true);
  ASSERT_NE(second, first);
  // The first source stops counting as live as soon as the second starts, although it is still
  // fading. That is why the count is 1 while two sources sound.
  EXPECT_EQ(AudioManager::Instance->LiveCount("MainMenu"), 1u);
  // The first fades out over 0.25 s while the second plays.
  StepFrames(6);
  // Strictly between the two ends: the old source is neither cut off nor left at full volume.
  EXPECT_GT(first->Volume(), 0.0f);
  EXPECT_LT(first->Volume(), 1.0f);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::MainMenu));
  StepFrames(12);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::MainMenu));
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
}

// The plays start at 0, 0.1 and 0.2 s with a clip of 0.3 s, so the three overlap up to the moment
// the first one ends.
TEST_F(AudioManagerPlay, TheCapRefusesPlaysUntilAnInstanceEnds) {
  Event("Shoot", 0.3f);
  Edit("Shoot", [](AudioData& d) { d.MaxSoundCount = 3; });
  CreateManager();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
    Step(0.1f);
    EXPECT_NEAR(Level(), LEVEL * float(i + 1), 1e-4f);
  }
  // The first shot is just about to end and still fills its place. Two frames later the count is
  // down to 2, which leaves room for exactly one more play.
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
  StepFrames(2);
  EXPECT_EQ(AudioManager::Instance->LiveCount("Shoot"), 2u);
  EXPECT_NE(AudioManager::Play(AudioEvents::Shoot), nullptr);
  EXPECT_EQ(AudioManager::Play(AudioEvents::Shoot), nullptr);
}

TEST_F(AudioManagerPlay, QuickRepeatsRampThePitchAndASilenceResetsIt) {
  Event("Hit", 0.1f);
  Edit("Hit", [](AudioData& d) {
    d.AutoPitchEnabled = true;
    d.PitchIncrement = 0.25f;
    d.MaxPitch = 1.6f;
    d.PitchResetDelay = 2.0f;
  });
  CreateManager(8);
  struct Case { float wait, pitch; };
  // Even the first play takes a step of 0.25. The third would reach 1.75 but is held at the
  // maximum of 1.6, and a wait of 3 s, longer than the reset delay of 2 s, brings the pitch back
  // to 1.
  for (Case c : {Case{0.0f, 1.25f}, Case{0.5f, 1.5f}, Case{0.5f, 1.6f}, Case{0.5f, 1.6f}, Case{3.0f, 1.0f}, Case{0.2f, 1.25f}}) {
    Step(c.wait);
    Engine::AudioSource* s = AudioManager::Play(AudioEvents::Hit);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->Pitch(), c.pitch) << "after " << c.wait;
    EXPECT_FLOAT_EQ(AudioManager::Instance->AutoPitchInfo("Hit")->CurrentPitch, c.pitch);
  }
  // A caller's pitch is the base of the ramp.
  Step(3.0f);
  EXPECT_FLOAT_EQ(AudioManager::Play(AudioEvents::Hit, false, 0.5f)->Pitch(), 0.5f);
  // A second play in the same frame counts as a quick repeat, so the step is added to the caller's
  // base: 0.5 + 0.25.
  EXPECT_FLOAT_EQ(AudioManager::Play(AudioEvents::Hit, false, 0.5f)->Pitch(), 0.75f);
}

// During the fade the volume heads for the event's 0.8 without the setting of 50, and only
// afterwards drops to 0.8 x 0.5 = 0.4.
TEST_F(AudioManagerPlay, FadeInClimbsTowardTheTargetThenSettlesOnTheScaledOne) {
  Event("MainMenu", 5.0f, 0.8f, SoundType::Ambience);
  CreateManager();
  volumes = {50, 100};
  Engine::AudioSource* s = AudioManager::Play(AudioEvents::MainMenu, true, std::nullopt, std::nullopt, 1.0f);
  EXPECT_EQ(s->Volume(), 0.0f);
  // Below zero, so the first comparison holds even if the fade has not yet raised the volume.
  float last = -1;
  // Stops short of the fade's end, because the drop to the scaled volume would break the check
  // that each frame is louder than the one before.
  for (int frame = 1; frame <= 59; ++frame) {
    StepFrames(1);
    // clock x target / fade, with the clock one frame behind the scene
    EXPECT_NEAR(s->Volume(), float(frame) * FRAME_TIME * 0.8f, 0.8f * FRAME_TIME + 1e-4f) << frame;
    EXPECT_GT(s->Volume(), last);
    last = s->Volume();
  }
  StepFrames(4);
  EXPECT_NEAR(s->Volume(), 0.4f, 1e-6f);
  EXPECT_NEAR(Level(), LEVEL * 0.4f, 1e-4f);
}

TEST_F(AudioManagerPlay, FadeOutFallsLinearlyThenFreesTheSource) {
  Event("MainMenu", 5.0f, 1.0f, SoundType::Ambience);
  CreateManager();
  Engine::AudioSource* s = AudioManager::Play(AudioEvents::MainMenu, true);
  StepFrames(2);
  const size_t idle = AudioManager::Instance->AvailableSourceCount();
  AudioManager::Stop(AudioEvents::MainMenu, 0.5f);
  // The event counts as stopped at once, while its source goes on sounding until the fade is over.
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::MainMenu));
  Step(0.25f);
  EXPECT_NEAR(s->Volume(), 0.5f, 0.04f);
  EXPECT_NEAR(Level(), LEVEL * s->Volume(), 1e-4f);
  Step(0.3f);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(Level(), 0.0f);
  // The source returns to the pool after the fade, not at the call to Stop; reused earlier, it
  // would cut the fade short.
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), idle + 1);
}

TEST_F(AudioManagerPlay, StopWithoutFadeSilencesAndFreesInTheSameFrame) {
  Event("Shoot", 5.0f);
  CreateManager();
  Engine::AudioSource* s = AudioManager::Play(AudioEvents::Shoot);
  StepFrames(1);
  const size_t idle = AudioManager::Instance->AvailableSourceCount();
  AudioManager::Stop(AudioEvents::Shoot, 0.0f);
  // Checked before another frame runs, so the stop and the return to the pool must happen inside
  // the call.
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), idle + 1);
  StepFrames(1);
  EXPECT_EQ(Level(), 0.0f);
}

TEST_F(AudioManagerPlay, ADelayedPlayIsLiveAtOnceAndSoundsLater) {
  Event("Shoot", 1.0f);
  CreateManager();
  // After the event come loop, pitch, volume, fade-in time and delay; an empty optional keeps the
  // event's own value.
  Engine::AudioSource* s = AudioManager::Play(AudioEvents::Shoot, false, std::nullopt, std::nullopt, 0.0f, 0.5f);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::Shoot));
  Step(0.45f);
  EXPECT_EQ(Peak(), 0.0f);
  Step(0.1f);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);

  // Stopped during its delay, a sound never starts.
  AudioManager::Stop(AudioEvents::Shoot, 0.0f);
  AudioManager::Play(AudioEvents::Shoot, false, std::nullopt, std::nullopt, 0.0f, 0.5f);
  Step(0.2f);
  AudioManager::Stop(AudioEvents::Shoot);
  // Drops the samples of the first sound, so Peak judges only the time in which the stopped one
  // would have started.
  Fresh();
  Step(1.0f);
  EXPECT_EQ(Peak(), 0.0f);
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Shoot));
}

TEST_F(AudioManagerPlay, ADelayRunningOutDuringAPauseWaitsForTheUnpause) {
  Event("Shoot", 1.0f);
  CreateManager();
  AudioManager::Play(AudioEvents::Shoot, false, std::nullopt, std::nullopt, 0.0f, 0.2f);
  AudioManager::AudioPause();
  Step(0.5f);
  EXPECT_EQ(Peak(), 0.0f);
  AudioManager::AudioUnpause();
  // Two frames are enough to reach full level, so the delay ran on during the pause and only the
  // start was held back.
  StepFrames(2);
  EXPECT_NEAR(Level(), LEVEL, 1e-4f);
}

TEST_F(AudioManagerPlay, StoppingAnEventThatIsNotPlayingDoesNothing) {
  Event("Shoot", 1.0f);
  CreateManager();
  Capture log;
  const size_t idle = AudioManager::Instance->AvailableSourceCount();
  AudioManager::Stop(AudioEvents::Shoot);
  AudioManager::Stop(AudioEvents::Explosion, 0.0f);  // not even in the table
  // The cast gives the null a type, which selects the overload that stops a single source.
  AudioManager::Stop(AudioEvents::Shoot, static_cast<Engine::AudioSource*>(nullptr));
  // Gives a fade started by mistake time to show itself in the log or in the pool's count.
  StepFrames(30);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(AudioManager::Instance->AvailableSourceCount(), idle);
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::Shoot));
}

TEST_F(AudioManagerPlay, AOneShotFinishingFreesItsOwnEntry) {
  Event("Shoot", 0.2f);
  Event("Hit", 0.2f);
  // Two lengths: a later play may end first.
  Edit("Shoot", [](AudioData& d) { d.Clips.push_back(AudioTest::Clip(1.0f)); });
  CreateManager(8);
  Engine::Random::Seed(3);
  Engine::AudioSource* a = nullptr;
  Engine::AudioSource* b = nullptr;
  // The clip is picked at random, so pairs are played until the first is the long one and the
  // second the short one. The stop at the top frees the previous pair before the next try.
  for (int i = 0; i < 20 && !(a && b); ++i) {
    AudioManager::Stop(AudioEvents::Shoot, 0.0f);
    a = AudioManager::Play(AudioEvents::Shoot);
    b = AudioManager::Play(AudioEvents::Shoot);
    if (a->Clip()->Length() < 0.5f || b->Clip()->Length() > 0.5f) a = b = nullptr;
  }
  ASSERT_TRUE(a && b) << "a long first play and a short second one";
  // Longer than the short clip of 0.2 s and shorter than the long one of 1 s.
  Step(0.4f);
  // The short, later play ended; the long, older one is still the event's live sound.
  EXPECT_EQ(AudioManager::Instance->LiveCount("Shoot"), 1u);
  AudioManager::Stop(AudioEvents::Shoot, 0.0f);
  // If the short sound had removed the older entry instead of its own, the count above would still
  // be 1, but Stop would miss this source and it would play on.
  EXPECT_FALSE(a->IsPlaying());
}
