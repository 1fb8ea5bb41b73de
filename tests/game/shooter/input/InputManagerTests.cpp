// The input front-end in a scene like the game's: two joysticks on a canvas fed by touches,
// the player's PlayerInput wired to the front-end, devices driven through SDL.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "support/InputDriver.h"
#include "support/JoystickRig.h"
#include "support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/UIInputModule.h"
#include "engine/ui/EventSystem.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/input/InputWiring.h"

using namespace Engine;
using namespace InputDriver;
using Vorlaine::Shooter::InputManager;

class InputFrontEnd : public SceneFixture {
 protected:
  static constexpr glm::vec2 MOVE_TOUCH{400, 300};   // in the left half
  static constexpr glm::vec2 AIM_TOUCH{1500, 300};   // in the right half

  InputFrontEnd() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {}

  // Builds the scene; a pad given is plugged in first, so the game starts on it.
  void Build(bool padFirst = false) {
    if (padFirst) {
      pad = std::make_unique<VirtualGamepad>();
      StepFrames(1);
    }
    GameObject& canvas = JoystickRig::Canvas(scene);
    GameObject& es = scene.CreateObject("EventSystem");
    es.AddComponent<UI::EventSystem>();
    es.AddComponent<UIInputModule>();
    // Movement takes the left half of the canvas and aiming the right half, given as anchor
    // corners, so MOVE_TOUCH and AIM_TOUCH each land on one joystick alone.
    move = JoystickRig::MovableJoystick(scene, canvas, "Movement", {0, 0}, {0.5f, 1}, 100, true, true).joystick;
    aim = JoystickRig::MovableJoystick(scene, canvas, "Aim", {0.5f, 0}, {1, 1}, 100, true, true).joystick;

    GameObject& manager = scene.CreateObject("InputManager");
    // Held inactive until the joysticks, the actions and the wiring are all in place, so that
    // nothing on this object starts half configured. Keep new setup between this line and
    // SetActive(true).
    manager.SetActive(false);
    im = &manager.AddComponent<InputManager>();
    im->m_MovementJoystick = move;
    im->m_AimJoystick = aim;
    auto& player = manager.AddComponent<PlayerInput>();
    // The variable is tested before it becomes a std::string, because building one from a null
    // pointer is undefined. Without it the path is relative to the working directory.
    player.SetActions(InputActionAsset::LoadFile(std::string(std::getenv("VORLAINE_ASSETS") ? std::getenv("VORLAINE_ASSETS") : "assets") +
                                                 "/input/NewControls.json"));
    Vorlaine::Shooter::WireInputManager(player, *im);
    manager.SetActive(true);

    // Subscribing comes after activation but before the first frame, and the first scheme change
    // is still heard: StartsOnTheKeyboardSchemeAndFacesRight expects exactly one "KBM" and one
    // false from Build.
    listening.emplace_back(im->OnShoot.Subscribe([this](bool on) { shots.push_back(on); }));
    listening.emplace_back(im->OnDash.Subscribe([this] { ++dashes; }));
    listening.emplace_back(im->OnPause.Subscribe([this] { ++pauses; }));
    listening.emplace_back(im->OnInputChange.Subscribe([this](std::string s) { changes.push_back(s); }));
    StepFrames(1);
  }
  // Drops what Build itself recorded, so a test can compare whole lists. The front-end's own
  // state, such as IsShooting, is left as it is.
  void Clear() {
    shots.clear();
    changes.clear();
    dashes = pauses = 0;
  }

  InputSystem& input;
  // Held by pointer so that a test decides when the pad is plugged in, and can unplug it mid-run
  // with reset().
  std::unique_ptr<VirtualGamepad> pad;
  Parlwick::Controls::MovableVirtualJoystick* move = nullptr;
  Parlwick::Controls::MovableVirtualJoystick* aim = nullptr;
  InputManager* im = nullptr;
  std::vector<bool> shots;
  std::vector<std::string> changes;
  int dashes = 0, pauses = 0;
  // Declared last and so destroyed first: the connections go before the lists and counters that
  // their lambdas write to through this.
  std::vector<ScopedConnection> listening;
};

TEST_F(InputFrontEnd, StartsOnTheKeyboardSchemeAndFacesRight) {
  Build();
  EXPECT_EQ(InputManager::Instance, im);
  EXPECT_EQ(im->CurrentInput, "KBM");
  EXPECT_EQ(changes, std::vector<std::string>{"KBM"});
  EXPECT_EQ(shots, std::vector<bool>{false});  // every scheme change ends shooting, even the first
  EXPECT_EQ(im->PreviousMovement, glm::vec2(1, 0));
  EXPECT_EQ(im->Movement, glm::vec2(0));
  EXPECT_TRUE(im->m_PlayerInputAction->Player().enabled());
}

TEST_F(InputFrontEnd, PreviousMovementKeepsTheLastDirectionMoved) {
  Build();
  FingerDown(1, MOVE_TOUCH);
  FingerMove(1, MOVE_TOUCH + glm::vec2(0, 30));
  StepFrames(2);
  // A drag of 30 reads as 0.6, a ratio of 1 to 50, which is half the 100 given to the joystick in
  // Build. The aim test has the same ratio: a drag of 1 reads as 0.02.
  EXPECT_NEAR(im->Movement.y, 0.6f, 1e-4f);
  EXPECT_EQ(im->PreviousMovement, im->Movement);
  FingerUp(1, MOVE_TOUCH + glm::vec2(0, 30));
  StepFrames(3);
  EXPECT_EQ(im->Movement, glm::vec2(0));
  EXPECT_NEAR(im->PreviousMovement.x, 0, 1e-6f);
  // The last direction keeps its strength too: it stays at 0.6 and is not stretched to length 1.
  EXPECT_NEAR(im->PreviousMovement.y, 0.6f, 1e-4f);
}

TEST_F(InputFrontEnd, TheAimJoystickStartsAndEndsShootingOnce) {
  Build();
  Clear();
  FingerDown(2, AIM_TOUCH);
  FingerMove(2, AIM_TOUCH + glm::vec2(1, 0));  // the smallest touch shoots
  StepFrames(1);
  EXPECT_EQ(shots, std::vector<bool>{true});
  EXPECT_TRUE(im->IsShooting);
  EXPECT_NEAR(glm::length(im->Aim), 0.02f, 1e-3f);
  FingerMove(2, AIM_TOUCH + glm::vec2(40, 0));
  // Ten more frames with the stick held add nothing to the list: OnShoot reports a change of
  // state, not the state of each frame.
  StepFrames(10);
  EXPECT_EQ(shots, std::vector<bool>{true});
  FingerUp(2, AIM_TOUCH + glm::vec2(40, 0));
  StepFrames(2);
  EXPECT_EQ(shots, (std::vector<bool>{true, false}));
  EXPECT_FALSE(im->IsShooting);
}

TEST_F(InputFrontEnd, ADeviceShotIsEndedByACentredAimJoystick) {
  Build();
  Clear();
  MouseButton(SDL_BUTTON_LEFT, true, {960, 1070});  // a press that does not move leaves the aim centred
  StepFrames(1);
  EXPECT_EQ(shots, (std::vector<bool>{true, false}));  // Shoot started; the front-end ends it the same frame
  EXPECT_FALSE(im->IsShooting);
  MouseButton(SDL_BUTTON_LEFT, false, {960, 1070});
  StepFrames(1);
  EXPECT_EQ(shots, (std::vector<bool>{true, false, false}));  // the release cancels, as it always does
}

TEST_F(InputFrontEnd, DashOncePerPressOnEveryDevice) {
  Build();
  Key(SDL_SCANCODE_SPACE, true);
  // The key is held over two frames to show that a dash belongs to the press. Neither holding nor
  // releasing it adds another.
  StepFrames(2);
  EXPECT_EQ(dashes, 1);
  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(1);
  EXPECT_EQ(dashes, 1);
  // Press and release are both queued before the frame runs, and the short click must still count
  // as a dash.
  MouseButton(SDL_BUTTON_RIGHT, true, {10, 10});
  MouseButton(SDL_BUTTON_RIGHT, false, {10, 10});
  StepFrames(1);
  EXPECT_EQ(dashes, 2);

  pad = std::make_unique<VirtualGamepad>();
  StepFrames(1);
  // The pad was plugged in after Build; pulling its trigger both switches the scheme to "Gamepad"
  // and dashes. Three frames of holding still give one dash.
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
  StepFrames(3);
  EXPECT_EQ(im->CurrentInput, "Gamepad");
  EXPECT_EQ(dashes, 3);
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  StepFrames(1);
  EXPECT_EQ(dashes, 3);

  im->Dash();  // the on-screen button
  EXPECT_EQ(dashes, 4);
}

TEST_F(InputFrontEnd, PauseFromKeyboardPadAndButton) {
  Build(/*padFirst=*/true);
  pad->Button(SDL_CONTROLLER_BUTTON_START, true);
  StepFrames(1);
  pad->Button(SDL_CONTROLLER_BUTTON_START, false);
  // Escape is tapped while the game runs on the pad. It must pause all the same, which brings the
  // count to 2.
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  StepFrames(1);
  EXPECT_EQ(pauses, 2);
  im->Pause();
  EXPECT_EQ(pauses, 3);
}

TEST_F(InputFrontEnd, ASchemeChangeEndsShooting) {
  Build();
  // Plugged in after Build, so the game is still on "KBM" and the button press below is what
  // changes the scheme.
  pad = std::make_unique<VirtualGamepad>();
  FingerDown(2, AIM_TOUCH);
  FingerMove(2, AIM_TOUCH + glm::vec2(30, 30));
  StepFrames(1);
  // The touch has already started a shot. Forgetting that true leaves just the events that the
  // scheme change causes.
  Clear();
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  scene.GetSystem<InputSystem>()->OnInput();  // just the input stage: the change, before the front-end's update
  EXPECT_EQ(changes, std::vector<std::string>{"Gamepad"});
  EXPECT_EQ(im->CurrentInput, "Gamepad");
  EXPECT_EQ(shots, std::vector<bool>{false});
  EXPECT_FALSE(im->IsShooting);
  // The finger is still on the aim joystick: the next update shoots again.
  StepFrames(1);
  EXPECT_EQ(shots, (std::vector<bool>{false, true}));
}

TEST_F(InputFrontEnd, UnpluggingThePadMidRunEndsShootingAndKeepsRunning) {
  Build(/*padFirst=*/true);
  ASSERT_EQ(im->CurrentInput, "Gamepad");
  // The trigger is still pulled when the pad disappears, so no release is sent by the test itself.
  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  StepFrames(1);
  Clear();
  pad.reset();
  StepFrames(1);
  EXPECT_EQ(im->CurrentInput, "KBM");
  EXPECT_EQ(changes, std::vector<std::string>{"KBM"});
  // How many events arrive is left open; what counts is that there is one and that the last of
  // them says shooting has ended.
  ASSERT_FALSE(shots.empty());
  EXPECT_FALSE(shots.back());
  EXPECT_FALSE(im->IsShooting);
  StepFrames(5);
  // A dash from the keyboard after several frames without the pad shows that the actions still
  // answer on the new scheme.
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  EXPECT_EQ(dashes, 1);
}

TEST_F(InputFrontEnd, AMissingJoystickReadsCentredAndIsReportedOnce) {
  Build();
  // Capturing begins after Build, so the count covers just the three frames run without the aim
  // joystick: three reads, one message.
  Log::Capture capture;
  im->m_AimJoystick = nullptr;
  StepFrames(3);
  EXPECT_EQ(capture.Count("[InputManager] the aim joystick is not set"), 1u);
  EXPECT_EQ(im->Aim, glm::vec2(0));
}
