// The main menu as a player meets it: after the intro, one button selected and decorated,
// and each button reaching its state by keys, pad, mouse or touch.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/module/audio/AudioManager.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::State;

constexpr const char* BUTTONS = "CNV_Menu/Backdrop/SafeArea/Buttons/";

class MenuButtonsTest : public MenuFixture {
 protected:
  Engine::GameObject& Button(const char* name) { return At(std::string(BUTTONS) + name); }
  Engine::UI::Text& Caption(const char* name) { return *At(std::string(BUTTONS) + name + "/Caption").GetComponent<Engine::UI::Text>(); }
  float CaptionScale(const char* name) { return Caption(name).GetTransform().LocalScale().x; }
};

TEST_F(MenuButtonsTest, OneButtonIsSelectedAndDecoratedAtATime) {
  ReachMenu();
  EXPECT_TRUE(Vorlaine::Module::Audio::AudioManager::IsPlaying(Vorlaine::Shooter2D::AudioEvents::MainMenu));
  EXPECT_EQ(SelectedName(), "Play");
  EXPECT_EQ(Caption("Play").GetText(), "\u203a PLAY \u2039");
  EXPECT_NEAR(CaptionScale("Play"), 1.5f, 1e-3f);
  Press(SDL_SCANCODE_DOWN);
  PlaySeconds(0.4f);
  EXPECT_EQ(SelectedName(), "Skills");
  EXPECT_EQ(Caption("Skills").GetText(), "\u203a SKILLS \u2039");
  EXPECT_NEAR(CaptionScale("Skills"), 1.5f, 1e-3f);
  EXPECT_EQ(Caption("Play").GetText(), "PLAY") << "the others lose their decoration";
  EXPECT_NEAR(CaptionScale("Play"), 1.0f, 1e-3f);
  // The pointer hovering a button selects it, so keys go on from where the mouse is.
  InputDriver::MouseMove(ScreenRect(Button("Credits")).Center());
  PlaySeconds(0.4f);
  EXPECT_EQ(SelectedName(), "Credits");
  EXPECT_EQ(Caption("Skills").GetText(), "SKILLS");
  // A click on empty space leaves the last button selected.
  InputDriver::MouseButton(SDL_BUTTON_LEFT, true, {30, 30});
  Play(1);
  InputDriver::MouseButton(SDL_BUTTON_LEFT, false, {30, 30});
  Play(2);
  EXPECT_EQ(SelectedName(), "Credits");
}

TEST_F(MenuButtonsTest, TheButtonsWaitForTheirFadeIn) {
  for (int i = 0; i < 2000 && !Active("CNV_Menu"); ++i) Play(1);
  PlaySeconds(1);
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(game().CurrentState, State::MENU);
  PlaySeconds(2.2f);
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(game().CurrentState, State::CHARACTER_SELECTION);
}

// Each button by every kind of input, in order down the column.
TEST_F(MenuButtonsTest, EachButtonReachesItsState) {
  struct Target {
    const char* button;
    State state;
  };
  const Target targets[] = {{"Play", State::CHARACTER_SELECTION},
                            {"Skills", State::SKILL_SELECTION},
                            {"Settings", State::SETTINGS},
                            {"Credits", State::CREDITS}};
  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  const auto padButton = [&](SDL_GameControllerButton b) {
    pad.Button(b, true);
    Play(2);
    pad.Button(b, false);
    Play(2);
  };
  // Each way starts from the top of the column.
  const std::function<void(int, const char*)> ways[] = {
      [&](int steps, const char*) {
        for (int i = 0; i < steps; ++i) Press(SDL_SCANCODE_DOWN);
        Press(SDL_SCANCODE_RETURN);
      },
      [&](int steps, const char*) {
        for (int i = 0; i < steps; ++i) padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        padButton(SDL_CONTROLLER_BUTTON_A);
      },
      [&](int, const char* name) { Click(Button(name)); },
      [&](int, const char* name) { Tap(Button(name)); },
  };
  const char* wayNames[] = {"keys", "pad", "mouse", "touch"};
  ReachMenu();
  for (int w = 0; w < 4; ++w) {
    for (int t = 0; t < 4; ++t) {
      events().SetSelectedGameObject(&Button("Play"));
      Play(1);
      ways[w](t, targets[t].button);
      EXPECT_EQ(game().CurrentState, targets[t].state) << targets[t].button << " by " << wayNames[w];
      game().Menu();
      PlaySeconds(0.3f);
    }
  }
  Press(SDL_SCANCODE_UP);  // from Play up to nothing; then down to Quit
  for (int i = 0; i < 4; ++i) Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(SelectedName(), "Quit");
  Press(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(Engine::Application::QuitRequested());
  Engine::Application::ResetQuit();
}

}  // namespace
