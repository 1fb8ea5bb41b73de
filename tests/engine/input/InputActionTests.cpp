// Actions fed by devices through SDL events: phases, composites, dead zones, initial
// state, disabling, and hot-plugged pads.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "support/InputDriver.h"
#include "support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"

using namespace Engine;
using namespace InputDriver;

namespace input_action_tests {

// Phases an action went through, written "S(x,y) P(x,y) C(x,y)".
struct ActionLog {
  // One string for each callback, in the order the callbacks came.
  std::vector<std::string> entries;
  // Keeps what Subscribe returned for as long as the log lives. The handlers capture this, so a
  // log must not be copied or moved once it watches an action.
  std::vector<ScopedConnection> connections;

  // Builds one handler per phase from a shared lambda that differs only in its tag. Values are
  // read as a two-component vector even for buttons and triggers, whose value then shows up in x
  // with y at zero, as in "S(1.00,0.00)".
  void Watch(InputAction& a) {
    auto record = [this](const char* tag) {
      return [this, tag](const InputAction::CallbackContext& ctx) {
        const glm::vec2 v = ctx.ReadValue<glm::vec2>();
        entries.push_back(fmt::format("{}({:.2f},{:.2f})", tag, v.x, v.y));
      };
    };
    connections.emplace_back(a.OnStarted().Subscribe(record("S")));
    connections.emplace_back(a.OnPerformed().Subscribe(record("P")));
    connections.emplace_back(a.OnCanceled().Subscribe(record("C")));
  }
  // Empties the log as it reads it, so each check sees only what happened since the one before. An
  // empty string means no callback came.
  std::string Take() {
    std::string out;
    for (const auto& e : entries) out += (out.empty() ? "" : " ") + e;
    entries.clear();
    return out;
  }
};

// Both arguments are the inner text of a JSON list, without brackets; several entries have to be
// separated by commas.
std::string OneMap(const std::string& actions, const std::string& bindings) {
  return R"({"name":"Test","maps":[{"name":"M","actions":[)" + actions + R"(],"bindings":[)" + bindings + "]}]}";
}

}  // namespace input_action_tests

using namespace input_action_tests;

// Gives each test a scene with an input system that polls for SDL events, so the key and pad
// events a test sends are handled when it steps a frame.
class InputActions : public SceneFixture {
 protected:
  InputActions() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {}

  // Loads and enables an asset, then watches one action of it. The frame at the end lets any check
  // of the initial state run before the test sends input. The returned reference belongs to asset
  // and dies when that is replaced or reset; an unknown action name throws.
  InputAction& Use(const std::string& json, const char* action) {
    asset = InputActionAsset::FromJson(json, "test");
    asset->Enable();
    InputAction* a = asset->FindAction(action, true);
    log.Watch(*a);
    StepFrames(1);
    return *a;
  }

  InputSystem& input;
  // Owns the actions that tests hold references to.
  std::unique_ptr<InputActionAsset> asset;
  ActionLog log;
};

TEST_F(InputActions, ButtonPerformsOncePerPressAndCancelsOnRelease) {
  InputAction& fire = Use(OneMap(R"({"name":"Fire","type":"Button"})",
                                 R"({"path":"<Keyboard>/space","action":"Fire"})"),
                          "Fire");
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "S(1.00,0.00) P(1.00,0.00)");
  EXPECT_TRUE(fire.WasPerformedThisFrame());
  EXPECT_TRUE(fire.IsPressed());

  // A repeated key-down from a held key is not a new press: the action stays performed without
  // another callback, and the "this frame" query has gone back to false.
  Key(SDL_SCANCODE_SPACE, true, /*repeat=*/true);
  StepFrames(3);
  EXPECT_EQ(log.Take(), "");
  EXPECT_FALSE(fire.WasPerformedThisFrame());

  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "C(0.00,0.00)");
  EXPECT_EQ(fire.Phase(), InputActionPhase::Waiting);

  // Press and release arrive within one frame. Both must be reported, in order, although the key
  // is up again by the time the frame ends.
  Key(SDL_SCANCODE_SPACE, true);
  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "S(1.00,0.00) P(1.00,0.00) C(0.00,0.00)");
}

TEST_F(InputActions, WasdCompositeGivesNormalizedVector) {
  // The composite entry comes first and its four parts follow it, since a part belongs to the
  // composite before it.
  const std::string composite =
      R"({"name":"WASD","path":"2DVector","action":"Move","isComposite":true},)"
      R"({"name":"up","path":"<Keyboard>/w","action":"Move","isPartOfComposite":true},)"
      R"({"name":"down","path":"<Keyboard>/s","action":"Move","isPartOfComposite":true},)"
      R"({"name":"left","path":"<Keyboard>/a","action":"Move","isPartOfComposite":true},)"
      R"({"name":"right","path":"<Keyboard>/d","action":"Move","isPartOfComposite":true})";
  InputAction& move = Use(OneMap(R"({"name":"Move","type":"Value","expectedControlType":"Vector2"})", composite), "Move");
  Key(SDL_SCANCODE_W, true);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "S(0.00,1.00) P(0.00,1.00)");
  Key(SDL_SCANCODE_D, true);
  StepFrames(1);
  // W and D add up to (1,1), scaled to length 1 as (0.71,0.71). The action was already running, so
  // a change of value brings only a further P, not a new S.
  EXPECT_EQ(log.Take(), "P(0.71,0.71)");
  EXPECT_NEAR(glm::length(move.ReadValue<glm::vec2>()), 1.0f, 1e-5f);
  Key(SDL_SCANCODE_A, true);  // left and right cancel out
  StepFrames(1);
  EXPECT_EQ(log.Take(), "P(0.00,1.00)");
  Key(SDL_SCANCODE_W, false);
  Key(SDL_SCANCODE_A, false);
  Key(SDL_SCANCODE_D, false);
  StepFrames(1);
  // W up leaves A and D cancelling out: at rest; A up then leaves D alone.
  EXPECT_EQ(log.Take(), "C(0.00,0.00) S(1.00,0.00) P(1.00,0.00) C(0.00,0.00)");
}

TEST_F(InputActions, StickAndTriggerDeadZones) {
  // Plugged in before the action is enabled, so the binding can find its device from the start.
  VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  // The trigger's dead zone is set on the action and the stick's on the binding below, so both
  // places are exercised.
  const std::string actions = R"({"name":"Move","type":"Value","expectedControlType":"Vector2"},)"
                              R"({"name":"Shoot","type":"Value","expectedControlType":"Analog","processors":"AxisDeadzone"})";
  const std::string bindings = R"({"path":"<Gamepad>/leftStick","action":"Move","processors":"StickDeadzone"},)"
                               R"({"path":"<Gamepad>/rightTrigger","action":"Shoot"})";
  InputAction& move = Use(OneMap(actions, bindings), "Move");
  InputAction& shoot = *asset->FindAction("Shoot");
  ASSERT_NE(input.CurrentGamepad(), nullptr);

  // Default thresholds: nothing under 0.125, full from 0.925, linear between.
  struct Case {
    float raw;
    float expected;
  };
  // With those thresholds 0.525 gives (0.525 - 0.125) / (0.925 - 0.125) = 0.5, and anything from
  // 0.925 up is capped at 1. The closing zero brings both controls back to rest for the check
  // after the loop.
  for (const Case c : {Case{0.1f, 0.0f}, Case{0.525f, 0.5f}, Case{0.925f, 1.0f}, Case{1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
    pad.LeftStick({0, c.raw});
    pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, c.raw);
    StepFrames(1);
    EXPECT_NEAR(move.ReadValue<glm::vec2>().y, c.expected, 1e-3f) << c.raw;
    EXPECT_NEAR(move.ReadValue<glm::vec2>().x, 0.0f, 1e-6f) << c.raw;
    EXPECT_NEAR(shoot.ReadValue<float>(), c.expected, 1e-3f) << c.raw;
  }
  // A stick resting inside the dead zone never starts the action.
  log.Take();
  // The length of this offset is about 0.113, just under the 0.125 threshold.
  pad.LeftStick({0.08f, -0.08f});
  StepFrames(1);
  EXPECT_EQ(log.Take(), "");
  EXPECT_EQ(move.Phase(), InputActionPhase::Waiting);
}

TEST_F(InputActions, MostActuatedBindingDrivesAValue) {
  VirtualGamepad pad;
  InputAction& shoot = Use(OneMap(R"({"name":"Shoot","type":"Value","expectedControlType":"Analog"})",
                                  R"({"path":"<Gamepad>/leftTrigger","action":"Shoot"},)"
                                  R"({"path":"<Gamepad>/rightTrigger","action":"Shoot"})"),
                           "Shoot");
  Gamepad* g = input.CurrentGamepad();
  ASSERT_NE(g, nullptr);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.6f);
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.9f);
  StepFrames(1);
  // With both triggers held, the larger value wins; the two are not added up, and the control that
  // won is reported as the active one.
  EXPECT_NEAR(shoot.ReadValue<float>(), 0.9f, 1e-3f);
  EXPECT_EQ(shoot.ActiveControl(), &g->RightTrigger());
  pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
  StepFrames(1);
  // Letting go of the right trigger hands the action to the left one, which is still held. The
  // action therefore stays performed instead of being cancelled.
  EXPECT_NEAR(shoot.ReadValue<float>(), 0.6f, 1e-3f);
  EXPECT_EQ(shoot.ActiveControl(), &g->LeftTrigger());
  EXPECT_EQ(shoot.Phase(), InputActionPhase::Performed);
}

TEST_F(InputActions, InitialStateOnlyForActionsThatAskForIt) {
  // Pressed before the asset exists, so neither action can see the key-down event itself, only the
  // held state.
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  ASSERT_TRUE(input.GetKeyboard().IsPressed(SDL_SCANCODE_SPACE));

  auto held = InputActionAsset::FromJson(
      OneMap(R"({"name":"Hold","type":"Value","expectedControlType":"Button","initialStateCheck":true},)"
             R"({"name":"Tap","type":"Button"})",
             R"({"path":"<Keyboard>/space","action":"Hold"},{"path":"<Keyboard>/space","action":"Tap"})"),
      "test");
  // Both logs are attached before Enable, so a callback made inside it would be caught.
  ActionLog holdLog, tapLog;
  holdLog.Watch(*held->FindAction("Hold"));
  tapLog.Watch(*held->FindAction("Tap"));
  held->Enable();
  EXPECT_EQ(holdLog.Take(), "");  // not inside Enable
  StepFrames(1);
  EXPECT_EQ(holdLog.Take(), "S(1.00,0.00) P(1.00,0.00)");
  EXPECT_EQ(tapLog.Take(), "");  // a key held before the action existed is not a press

  // Hold is running, so it cancels and starts again. Tap never started, so it has nothing to
  // cancel and logs only the new press.
  Key(SDL_SCANCODE_SPACE, false);
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  EXPECT_EQ(holdLog.Take(), "C(0.00,0.00) S(1.00,0.00) P(1.00,0.00)");
  EXPECT_EQ(tapLog.Take(), "S(1.00,0.00) P(1.00,0.00)");
}

TEST_F(InputActions, DisablingCancelsAndAHandlerMayDestroyTheAsset) {
  // Two actions share one key, so Other can still be triggered after Fire has been disabled.
  InputAction& fire = Use(OneMap(R"({"name":"Fire","type":"Button"},{"name":"Other","type":"Button"})",
                                 R"({"path":"<Keyboard>/space","action":"Fire"},{"path":"<Keyboard>/space","action":"Other"})"),
                          "Fire");
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  log.Take();
  // The cancel is delivered inside Disable, with no frame in between.
  fire.Disable();
  EXPECT_EQ(log.Take(), "C(0.00,0.00)");
  EXPECT_EQ(fire.Phase(), InputActionPhase::Disabled);
  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "");

  // A screen that closes itself from its own Cancel handler takes its actions with it.
  int calls = 0;
  // The handler destroys the asset, and with it the action whose event is being raised, so nothing
  // that runs after the callback may touch that asset again. The reference fire dangles from here
  // on and is not used below.
  asset->FindAction("Other")->OnPerformed().Subscribe([&](const InputAction::CallbackContext&) {
    ++calls;
    asset.reset();
  });
  Key(SDL_SCANCODE_SPACE, true);
  StepFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(asset, nullptr);
  // Sends more input with the asset gone, to show that the system no longer reaches for its
  // actions.
  Key(SDL_SCANCODE_SPACE, false);
  StepFrames(2);
}

TEST_F(InputActions, PadsComeAndGoAndHeldActionsEnd) {
  // Created before the pad is plugged in, so that the connection message is recorded.
  Log::Capture capture;
  // Enabled while no virtual pad is attached; the binding has to pick up the device when it
  // appears.
  InputAction& shoot = Use(OneMap(R"({"name":"Shoot","type":"Value","expectedControlType":"Analog"})",
                                  R"({"path":"<Gamepad>/rightTrigger","action":"Shoot"})"),
                           "Shoot");
  auto pad = std::make_unique<VirtualGamepad>();
  StepFrames(1);
  ASSERT_NE(input.CurrentGamepad(), nullptr);
  EXPECT_TRUE(capture.Contains("[Input] gamepad 'Virtual Controller' connected"));
  // Counted with the pad attached, so that unplugging it must leave one device fewer.
  const size_t devices = input.Devices().size();

  pad->Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  StepFrames(1);
  EXPECT_EQ(log.Take(), "S(1.00,0.00) P(1.00,0.00)");

  // Unplugs the pad with the trigger still held. No release event is sent by the test, so the
  // cancel has to come from the removal itself.
  pad.reset();
  StepFrames(1);
  EXPECT_EQ(log.Take(), "C(0.00,0.00)");
  EXPECT_EQ(input.CurrentGamepad(), nullptr);
  EXPECT_EQ(input.Devices().size(), devices - 1);
  EXPECT_TRUE(capture.Contains("[Input] gamepad 'Virtual Controller' disconnected"));
  // Waiting, not Disabled: losing the device ends the held action but leaves it enabled.
  EXPECT_EQ(shoot.Phase(), InputActionPhase::Waiting);
}
