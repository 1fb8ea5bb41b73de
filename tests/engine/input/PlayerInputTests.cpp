// Control schemes follow the device in use; losing a pad never leaves an action held.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/InputDriver.h"
#include "support/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"

using namespace Engine;
using namespace InputDriver;

namespace {

// Only an unset variable falls back to "assets", which is taken relative to the working directory;
// a variable that is set but empty gives the absolute path "/input/NewControls.json".
std::string ControlsPath() {
  const char* root = std::getenv("VORLAINE_ASSETS");
  return std::string(root ? root : "assets") + "/input/NewControls.json";
}

}  // namespace

class PlayerInputSchemes : public SceneFixture {
 protected:
  PlayerInputSchemes() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {}

  // Builds the player's input; `pad` plugged in first when given.
  void Build() {
    player = &scene.CreateObject("Player").AddComponent<PlayerInput>();
    player->SetActions(InputActionAsset::LoadFile(ControlsPath()));
    // Connected before the frame step below, so the opening scheme is logged as well: after
    // Build() on a machine with no pad, schemes holds exactly "KBM".
    listening.emplace_back(
        player->OnControlsChanged.Subscribe([this](PlayerInput& pi) { schemes.push_back(pi.CurrentControlScheme()); }));
    for (const char* name : {"Dash", "Shoot", "Pause"}) {
      // name is captured as a pointer, which stays valid after the loop because it points at a
      // string literal. All three actions log into the same two vectors, so these also show the
      // order in which actions fired.
      listening.emplace_back(player->ActionEvent(name).Subscribe([this, name](const InputAction::CallbackContext& ctx) {
        if (ctx.Performed()) performed.push_back(name);
        if (ctx.Canceled()) canceled.push_back(name);
      }));
    }
    StepFrames(1);
  }

  InputSystem& input;
  PlayerInput* player = nullptr;
  std::vector<std::string> schemes;
  std::vector<std::string> performed;
  std::vector<std::string> canceled;
  // Members die in reverse order and before the SceneFixture base, so the lambdas are disconnected
  // while the vectors they append to and the player still exist. Keep this member last.
  std::vector<ScopedConnection> listening;  // cut before the scene tears the player down
};

TEST_F(PlayerInputSchemes, StartsOnKeyboardWithoutAPadAndReportsItOnce) {
  Build();
  EXPECT_EQ(player->CurrentControlScheme(), "KBM");
  EXPECT_EQ(schemes, std::vector<std::string>{"KBM"});
  // Idle frames must add no entry, because the event reports changes and not the state of each
  // frame.
  StepFrames(3);
  EXPECT_EQ(schemes.size(), 1u);
}

TEST_F(PlayerInputSchemes, StartsOnThePadWhenOneIsPlugged) {
  // The pad gets a frame of its own before Build(), so the input system already knows it when the
  // player picks its first scheme.
  VirtualGamepad pad;
  StepFrames(1);
  Build();
  EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
  ASSERT_EQ(player->Devices().size(), 1u);
  EXPECT_EQ(player->Devices()[0]->Layout(), "Gamepad");
}

TEST_F(PlayerInputSchemes, TheDeviceUsedLastPicksTheSchemeAndItsPressCounts) {
  VirtualGamepad pad;
  StepFrames(1);
  Build();
  ASSERT_EQ(player->CurrentControlScheme(), "Gamepad");

  // One key event has to do two things in the same frame: switch the scheme and perform Dash. If
  // the switch swallowed the press, performed would still be empty here.
  Key(SDL_SCANCODE_SPACE, true);  // Dash on the keyboard
  StepFrames(1);
  EXPECT_EQ(player->CurrentControlScheme(), "KBM");
  EXPECT_EQ(performed, std::vector<std::string>{"Dash"});
  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(1);

  pad.Button(SDL_CONTROLLER_BUTTON_START, true);  // Pause, a binding of no group
  StepFrames(1);
  EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
  EXPECT_EQ(performed, (std::vector<std::string>{"Dash", "Pause"}));
  EXPECT_EQ(schemes, (std::vector<std::string>{"Gamepad", "KBM", "Gamepad"}));

  // Keyboard bindings are masked out while the pad is in use; the mouse never switches.
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);
  // The right button performs Dash under the keyboard scheme, as the next test shows, so a count
  // that stays at 2 proves the binding is masked.
  MouseButton(SDL_BUTTON_RIGHT, true, {100, 100});
  StepFrames(1);
  EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
  EXPECT_EQ(performed.size(), 2u);
  MouseButton(SDL_BUTTON_RIGHT, false, {100, 100});
  StepFrames(1);
}

TEST_F(PlayerInputSchemes, MouseButtonsServeTheKeyboardScheme) {
  Build();
  MouseButton(SDL_BUTTON_LEFT, true, {300, 400});
  MouseButton(SDL_BUTTON_RIGHT, true, {300, 400});
  StepFrames(1);
  // The order follows the presses, left then right, and not the subscription order in Build(),
  // where Dash comes first.
  EXPECT_EQ(performed, (std::vector<std::string>{"Shoot", "Dash"}));
  MouseButton(SDL_BUTTON_LEFT, false, {300, 400});
  StepFrames(1);
  // The right button is still down, so Dash must not be canceled along with Shoot.
  EXPECT_EQ(canceled, (std::vector<std::string>{"Shoot"}));
}

TEST_F(PlayerInputSchemes, UnpluggingThePadMidShotEndsTheShotAndFallsBackToTheKeyboard) {
  // Held by pointer so that reset() can unplug the pad in the middle of the test.
  auto pad = std::make_unique<VirtualGamepad>();
  StepFrames(1);
  Build();
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  StepFrames(1);
  ASSERT_EQ(performed, std::vector<std::string>{"Shoot"});

  pad.reset();
  StepFrames(1);
  EXPECT_EQ(canceled, std::vector<std::string>{"Shoot"});
  EXPECT_EQ(player->CurrentControlScheme(), "KBM");
  EXPECT_EQ(schemes.back(), "KBM");
  StepFrames(2);

  // A pad plugged in again is taken up when it is used.
  VirtualGamepad again;
  // Plugging in alone must not switch the scheme; only the button press below does.
  StepFrames(1);
  EXPECT_EQ(player->CurrentControlScheme(), "KBM");
  again.Button(SDL_CONTROLLER_BUTTON_A, true);
  StepFrames(1);
  EXPECT_EQ(player->CurrentControlScheme(), "Gamepad");
}

TEST_F(PlayerInputSchemes, UnknownActionNameThrows) {
  Build();
  EXPECT_THROW(player->ActionEvent("Jump"), std::out_of_range);
}
