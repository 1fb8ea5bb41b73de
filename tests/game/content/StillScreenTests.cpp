// A screen at rest costs next to nothing: once the pause screen has faded in over the frozen
// run, its frames are neither drawn nor presented until something on it changes. The game's
// real scene, drawn into this folder's shared offscreen window.
#include <gtest/gtest.h>

#include "engine/app/MainLoop.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderStats.h"
#include "support/GameSceneFixture.h"
#include "support/InputDriver.h"
#include "support/OffscreenDevice.h"

namespace {

using Vorlaine::Core::State;

// The window the game draws into, open before the scene is built: the size of UiRenderFixture's,
// so this folder's tests share one window (a GL context is current for the newest one).
struct GameWindow {
  GameWindow() : device(&OffscreenDevice<480, 270>()) {}
  Engine::GraphicsDevice* device;
};

class StillScreenTest : protected GameWindow, public GameSceneFixture {
 protected:
  // Frames as the app's loop runs them; how many of them were drawn and presented.
  int PresentedOf(int frames) {
    int presented = 0;
    for (int i = 0; i < frames; ++i) {
      Engine::PumpEvents(device);
      device->BeginFrame();
      StepFrames(1);
      if (device->Present()) ++presented;
    }
    return presented;
  }
  void Press(SDL_Scancode key) {
    InputDriver::Key(key, true);
    PresentedOf(2);
    InputDriver::Key(key, false);
  }
};

TEST_F(StillScreenTest, ThePauseScreenAtRestIsNotDrawnAgainAndPlayDrawsEveryFrame) {
  StartRun(0);
  EXPECT_EQ(PresentedOf(60), 60) << "play moves every frame";
  Press(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(game().CurrentState, State::PAUSE);
  PresentedOf(180);  // the screen fades in
  EXPECT_EQ(PresentedOf(120), 0) << "two seconds at rest";
  EXPECT_EQ(Engine::FrameStats().drawCalls, 0);
  device->RequestRedraw();  // the window was uncovered
  EXPECT_EQ(PresentedOf(10), 1);
  Press(SDL_SCANCODE_RETURN);
  ASSERT_EQ(game().CurrentState, State::INGAME);
  EXPECT_EQ(PresentedOf(60), 60) << "the run moves again";
}

}  // namespace
