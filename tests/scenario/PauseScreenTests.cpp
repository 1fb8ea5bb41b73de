// Pausing freezes the run and its sound behind the pause screen; the screen resumes the run
// (its button, Enter, Escape, a pad's east button) or leaves for the menu. A window that
// loses the focus during play pauses the game.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "game/core/TimeManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/skills/Library.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

// Plays a run through real key, pad, mouse and touch input, pauses it, and checks that game state,
// time scale, sound and visible screen change together. The helpers bring a run to the pause and
// check that it is fully running again. Focus changes are raised as application events, so no real
// window has to lose the focus. Tests chain several pauses in one run, so each step relies on the
// state the one before it left.
class PauseScreenTest : public MenuFixture {
 protected:
  // Returns void because ASSERT_EQ leaves a function with a plain return.
  void PauseRun() {
    StartRun(0);
    PlaySeconds(1.2f);
    Press(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(game().CurrentState, State::PAUSE);
  }
  // Checks all four signs of a running game, since a resume that restores only some of them would
  // leave the run silent, frozen or covered.
  void ExpectRunning() {
    EXPECT_EQ(game().CurrentState, State::INGAME);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(AudioManager::IsAudioPause());
    EXPECT_FALSE(Active("CNV_Pause"));
  }
  static void Focus(bool focused) { Engine::Application::OnFocusChanged().Raise(focused); }
};

TEST_F(PauseScreenTest, EscapeFreezesTimeAndSoundBehindTheScreen) {
  PauseRun();
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  EXPECT_TRUE(AudioManager::IsAudioPause());
  EXPECT_TRUE(Active("CNV_Pause"));
  EXPECT_TRUE(Active("CNV_InGame")) << "the frozen run stays shown under the screen";
  // Read after the pause, so that even one frame of game time added during the next second shows
  // up.
  const float clock = Vorlaine::Core::TimeManager::Instance->m_Chrono;
  PlaySeconds(1);
  EXPECT_FLOAT_EQ(Vorlaine::Core::TimeManager::Instance->m_Chrono, clock);
  EXPECT_EQ(SelectedName(), "Resume") << "Enter or a pad's south button resume at once";
}

TEST_F(PauseScreenTest, EveryWayBackResumesTheRun) {
  const std::function<void()> ways[] = {
      [this] { Press(SDL_SCANCODE_RETURN); },
      [this] { Press(SDL_SCANCODE_ESCAPE); },
      [this] { Click(At("CNV_Pause/Backdrop/SafeArea/Resume")); },
      [this] { Tap(At("CNV_Pause/Backdrop/SafeArea/Resume")); },
  };
  StartRun(0);
  // All four ways share one run: each must end in play, or the next Escape would not pause.
  for (const auto& resume : ways) {
    PlaySeconds(0.5f);
    Press(SDL_SCANCODE_ESCAPE);
    ASSERT_EQ(game().CurrentState, State::PAUSE);
    PlaySeconds(0.7f);
    resume();
    ExpectRunning();
  }
}

TEST_F(PauseScreenTest, ThePressThatPausesDoesNotResume) {
  PauseRun();
  Press(SDL_SCANCODE_RETURN);
  ASSERT_EQ(game().CurrentState, State::INGAME);
  PlaySeconds(0.5f);
  // Escape is both the pause action and the screen's Cancel: held, it pauses once.
  InputDriver::Key(SDL_SCANCODE_ESCAPE, true);
  // The key is held for half a second and then released, with another half second played. Neither
  // the hold nor the release may count as a second press that resumes.
  PlaySeconds(0.5f);
  InputDriver::Key(SDL_SCANCODE_ESCAPE, false);
  PlaySeconds(0.5f);
  EXPECT_EQ(game().CurrentState, State::PAUSE);
}

TEST_F(PauseScreenTest, APadPausesWithStartAndResumesWithEast) {
  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  StartRun(0);
  PlaySeconds(1.2f);
  // The order matters: Start pauses the run, and only then does the east button have something to
  // resume. Two frames down and two up let each press and release be seen.
  for (const SDL_GameControllerButton button : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_B}) {
    pad.Button(button, true);
    Play(2);
    pad.Button(button, false);
    Play(2);
    EXPECT_EQ(game().CurrentState, button == SDL_CONTROLLER_BUTTON_START ? State::PAUSE : State::INGAME);
  }
}

TEST_F(PauseScreenTest, MainMenuEndsTheRunWithTheMenuMusic) {
  PauseRun();
  ASSERT_TRUE(AudioManager::IsPlaying(ship().Data->BGM)) << "the run's music was on before the pause";
  // Resume is selected when the screen opens, so one step down reaches the main menu button.
  Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(SelectedName(), "MainMenu");
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(game().CurrentState, State::MENU);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_FALSE(AudioManager::IsAudioPause());
  EXPECT_FALSE(Active("CNV_Pause"));
  EXPECT_TRUE(Active("CNV_Menu"));
  // Twice the length of the fade, so the run's music has ended before it is checked.
  PlaySeconds(0.5f);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::MainMenu));
  EXPECT_FALSE(AudioManager::IsPlaying(ship().Data->BGM)) << "faded out over 0.25 s";
}

TEST_F(PauseScreenTest, LosingTheFocusDuringPlayPausesUntilThePlayerResumes) {
  StartRun(0);
  PlaySeconds(1.2f);
  Focus(false);
  Play(1);
  EXPECT_EQ(game().CurrentState, State::PAUSE);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  Focus(true);
  // A frame is played so that a resume delayed to the next update would be caught too.
  Play(1);
  EXPECT_EQ(game().CurrentState, State::PAUSE) << "the focus coming back does not resume";
  EXPECT_TRUE(AudioManager::IsAudioPause()) << "nor does it play the frozen run's sounds";
  Press(SDL_SCANCODE_RETURN);
  ExpectRunning();
}

TEST_F(PauseScreenTest, NoPauseWhileItIsRefused) {
  StartRun(0);
  PlaySeconds(1.2f);
  // Both roads to the pause, the key and the lost focus, must respect this flag.
  Vorlaine::Shooter::Skills::Library::Instance->CanPause = false;  // as during the first-overheat explanation
  Press(SDL_SCANCODE_ESCAPE);
  Focus(false);
  Play(1);
  Focus(true);
  EXPECT_EQ(game().CurrentState, State::INGAME);
  game().Settings();  // out of play, the focus changes nothing either
  Focus(false);
  Play(1);
  Focus(true);
  EXPECT_EQ(game().CurrentState, State::SETTINGS);
}

}  // namespace
