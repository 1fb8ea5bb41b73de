// Pausing freezes the run behind the pause screen; its resume button brings the run back.
#include <gtest/gtest.h>

#include "engine/app/MainLoop.h"
#include "engine/core/Time.h"
#include "game/core/TimeManager.h"
#include "game/module/audio/AudioManager.h"
#include "support/GameSceneFixture.h"
#include "support/InputDriver.h"

namespace {

using Vorlaine::Core::State;

class PauseScreenTest : public GameSceneFixture {
 protected:
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      Engine::PumpEvents(nullptr);
      StepFrames(1);
    }
  }
  void Press(SDL_Scancode key) {
    InputDriver::Key(key, true);
    Play(2);
    InputDriver::Key(key, false);
    Play(2);
  }
};

TEST_F(PauseScreenTest, EscapePausesAndEnterResumes) {
  StartRun(0);
  Step(1.2f);
  Press(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(game().CurrentState, State::PAUSE);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  EXPECT_TRUE(Vorlaine::Module::Audio::AudioManager::IsAudioPause());
  const float clock = Vorlaine::Core::TimeManager::Instance->m_Chrono;
  Play(60);
  EXPECT_FLOAT_EQ(Vorlaine::Core::TimeManager::Instance->m_Chrono, clock) << "frozen behind the screen";
  Press(SDL_SCANCODE_RETURN);  // the resume button is selected when the screen shows
  EXPECT_EQ(game().CurrentState, State::INGAME);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_FALSE(Vorlaine::Module::Audio::AudioManager::IsAudioPause());
}

}  // namespace
