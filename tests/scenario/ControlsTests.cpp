// Keyboard, mouse, fingers and gamepad steering the ship in the real scene, through the
// platform's event queue as a player's devices reach the game.
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>

#include "engine/storage/KeyValueStore.h"
#include "game/core/OptionsManager.h"
#include "support/GameSceneFixture.h"
#include "support/InputDriver.h"

namespace {

using Vorlaine::Core::MouseControl;

// For the rules that must hold whichever way the mouse is set: the right button, the fingers and
// the gamepad trigger are each run once per entry.
constexpr MouseControl BOTH_MODES[] = {MouseControl::AIM_AT_POINTER, MouseControl::DRAG_JOYSTICKS};

// Labels a failure with the mode it happened in. Anything but AIM_AT_POINTER reads as "drag
// joysticks", so a further mode needs its own branch here.
const char* Name(MouseControl mode) {
  return mode == MouseControl::AIM_AT_POINTER ? "aim at pointer" : "drag joysticks";
}

// Screen pixels, origin bottom left, 1920x1080: the ship starts under the middle of the screen.
constexpr glm::vec2 SCREEN_CENTRE{960, 540};
// While the mouse drags the joysticks, a press here takes the movement joystick and one at
// RIGHT_HALF takes the aim joystick. Both lie level with the ship, so a vertical drag from either
// point ends in a slanted direction as seen from the ship.
constexpr glm::vec2 LEFT_HALF{300, 540};
constexpr glm::vec2 RIGHT_HALF{1500, 540};

// Device events are queued through InputDriver and take effect only as frames are played, so each
// helper that sends one also plays some time before the test looks at the result. Shots and dashes
// are counted from the ship's own events, which tells a shot really fired from a mere change of
// the input's shooting state.
class ControlsTest : public GameSceneFixture {
 protected:
  using GameSceneFixture::GameSceneFixture;

  // The listeners are added last, so nothing that happens while the run starts is in the counts.
  void SetUp() override {
    StartRun(0);
    Step(1.2f);                   // the run-start scale-in is over
    save().FirstOverheat = true;  // no first-overheat freeze in the middle of a test
    listening.push_back(ship().OnShoot.Subscribe([this] { ++shots; }));
    listening.push_back(ship().OnDash.Subscribe([this] { ++dashes; }));
    listening.push_back(input().OnShoot.Subscribe([this](bool on) { shooting.push_back(on); }));
  }

  // Changes a copy of the current options and hands it back whole, so the other options keep their
  // values.
  void UseMouseTo(MouseControl mode) {
    auto& options = *Vorlaine::Core::OptionsManager::Instance;
    Vorlaine::Core::Options o = options.Current();
    o.Mouse = mode;
    options.Set(o);
  }
  // Presses `button` at `from`, moves to `to` and holds it there for `hold` seconds.
  void MouseDrag(Uint8 button, glm::vec2 from, glm::vec2 to, float hold = 0.5f) {
    InputDriver::MouseMove(from);
    InputDriver::MouseButton(button, true, from);
    // The press is played before the pointer moves, so that a joystick is taken at `from` and then
    // deflected by the way to `to`.
    Play(0.1f);
    InputDriver::MouseMove(to);
    Play(hold);
  }
  // The time played lets the release reach the game before the caller checks what it ended.
  void MouseUp(Uint8 button, glm::vec2 at) {
    InputDriver::MouseButton(button, false, at);
    Play(0.1f);
  }
  // Down and up get a frame each; queued together they would both arrive in the same frame.
  void PressKey(SDL_Scancode key) {
    InputDriver::Key(key, true);
    Play(1.0f / 60);
    InputDriver::Key(key, false);
    Play(1.0f / 60);
  }
  bool AnyJoystickHeld() { return input().m_MovementJoystick->IsDragging() || input().m_AimJoystick->IsDragging(); }
  std::string StoredOptions() {
    return Engine::KeyValueStore::Instance().GetString(Vorlaine::Core::OptionsManager::KEYNAME).value_or("<absent>");
  }
  // Resets the counts but keeps the listeners, so that a loop can judge each of its cases alone.
  void Clear() {
    shots = dashes = 0;
    shooting.clear();
  }

  int shots = 0;
  int dashes = 0;
  // Each start (true) and stop (false) the input announces, in order; a shoot that is cancelled
  // shows up as true, false.
  std::vector<bool> shooting;
  // Declared last and so destroyed first, while the counters its callbacks write to still exist.
  std::vector<Engine::ScopedConnection> listening;
};

TEST_F(ControlsTest, KeysMoveTheShipWhileTheJoystickIsIdle) {
  const glm::vec3 start = shipPosition();
  InputDriver::Key(SDL_SCANCODE_W, true);
  Play(0.5f);
  InputDriver::Key(SDL_SCANCODE_W, false);
  Play(0.1f);
  EXPECT_GT(shipPosition().y, start.y + 3);
  // W alone must add no sideways drift.
  EXPECT_NEAR(shipPosition().x, start.x, 0.01f);
}

TEST_F(ControlsTest, OnADesktopTheMouseAimsAtThePointerAndMovesNoJoystick) {
  ASSERT_EQ(input().GetMouseControl(), MouseControl::AIM_AT_POINTER) << "the default";

  struct Case {
    const char* where;
    glm::vec2 press, drag;
  };
  // A drag that would deflect a joystick straight up or down, ending away from that line
  // as seen from the ship: the aim follows the pointer, never the drag.
  const Case cases[] = {{"left half", LEFT_HALF, {300, 800}}, {"right half", RIGHT_HALF, {1500, 300}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Clear();
    const glm::vec3 start = shipPosition();
    MouseDrag(SDL_BUTTON_LEFT, c.press, c.drag);
    EXPECT_FALSE(AnyJoystickHeld());
    EXPECT_NEAR(glm::distance(shipPosition(), start), 0, 0.01f) << "the ship does not move";
    EXPECT_GT(shots, 3);
    EXPECT_TRUE(input().IsShooting);
    // For the left case the pointer is (-660, 260) from the centre, which gives an aim of about
    // (-0.93, 0.37); a joystick dragged the same way would give (0, 1). The right case gives about
    // (0.91, -0.41) instead of (0, -1).
    const glm::vec2 towardPointer = glm::normalize(c.drag - SCREEN_CENTRE);
    EXPECT_NEAR(input().Aim.x, towardPointer.x, 0.05f);
    EXPECT_NEAR(input().Aim.y, towardPointer.y, 0.05f);
    MouseUp(SDL_BUTTON_LEFT, c.drag);
    EXPECT_FALSE(input().IsShooting);
  }
}

TEST_F(ControlsTest, WhenTheMouseDragsTheJoysticksItFiresOnlyThroughTheAimJoystick) {
  UseMouseTo(MouseControl::DRAG_JOYSTICKS);
  const glm::vec3 start = shipPosition();
  MouseDrag(SDL_BUTTON_LEFT, LEFT_HALF, {300, 800});
  EXPECT_TRUE(input().m_MovementJoystick->IsDragging());
  EXPECT_GT(shipPosition().y, start.y + 2) << "the ship flies up";
  EXPECT_NEAR(shipPosition().x, start.x, 0.01f);
  EXPECT_EQ(shots, 0) << "a press on the movement joystick fires nothing";
  EXPECT_FALSE(input().IsShooting);
  MouseUp(SDL_BUTTON_LEFT, {300, 800});
  EXPECT_FALSE(input().m_MovementJoystick->IsDragging());

  // The drag is (0, -240), so the aim is (0, -1). Aiming at the pointer would give about (0.91,
  // -0.41), far outside the tolerance.
  MouseDrag(SDL_BUTTON_LEFT, RIGHT_HALF, {1500, 300});
  EXPECT_TRUE(input().m_AimJoystick->IsDragging());
  EXPECT_GT(shots, 3);
  EXPECT_NEAR(input().Aim.x, 0, 1e-4f) << "the drag's direction, not the pointer's";
  EXPECT_NEAR(input().Aim.y, -1, 1e-4f);
  MouseUp(SDL_BUTTON_LEFT, {1500, 300});
  EXPECT_FALSE(input().IsShooting);
}

TEST_F(ControlsTest, TheRightButtonOnlyDashesInEitherMode) {
  for (MouseControl mode : BOTH_MODES) {
    SCOPED_TRACE(Name(mode));
    UseMouseTo(mode);
    Step(1.0f);  // the dash charges are back
    Clear();
    // Read anew for each mode, because the dash of the mode before has moved the ship.
    const glm::vec3 start = shipPosition();
    MouseDrag(SDL_BUTTON_RIGHT, LEFT_HALF, {300, 800});
    EXPECT_EQ(dashes, 1);
    EXPECT_FALSE(AnyJoystickHeld());
    EXPECT_NEAR(shipPosition().y, start.y, 0.01f) << "the dash goes along the last movement, no drag steers";
    EXPECT_EQ(shots, 0);
    MouseUp(SDL_BUTTON_RIGHT, {300, 800});
    EXPECT_EQ(dashes, 1) << "not again on release";
  }
}

TEST_F(ControlsTest, FingersDriveTheJoysticksInEitherMode) {
  for (MouseControl mode : BOTH_MODES) {
    SCOPED_TRACE(Name(mode));
    UseMouseTo(mode);
    Clear();
    const glm::vec3 start = shipPosition();
    // Two finger ids held at once: each joystick has to follow its own finger, so that the ship
    // moves and aims in different directions.
    InputDriver::FingerDown(1, LEFT_HALF);
    InputDriver::FingerDown(2, RIGHT_HALF);
    Play(0.1f);
    InputDriver::FingerMove(1, LEFT_HALF + glm::vec2(0, -300));
    InputDriver::FingerMove(2, RIGHT_HALF + glm::vec2(-300, 0));
    Play(0.3f);
    EXPECT_LT(shipPosition().y, start.y - 1) << "the ship flies down";
    EXPECT_NEAR(input().Aim.x, -1, 1e-4f);
    EXPECT_NEAR(input().Aim.y, 0, 1e-4f);
    EXPECT_GT(shots, 2);
    InputDriver::FingerUp(1, LEFT_HALF + glm::vec2(0, -300));
    InputDriver::FingerUp(2, RIGHT_HALF + glm::vec2(-300, 0));
    Play(0.1f);
    EXPECT_FALSE(AnyJoystickHeld());
    EXPECT_FALSE(input().IsShooting);
    // The second mode starts from the same place as the first.
    ship().GetTransform().SetPosition(start);
  }
}

// A Shoot from a device while the aim joystick is centred ends at once and fires nothing.
TEST_F(ControlsTest, AShootWithTheAimJoystickCentredIsCancelledNextFrame) {
  // Takes the device as a function, true for press and false for release, so that the mouse and
  // the trigger go through the same checks. The press must give exactly one start and one stop,
  // and half a second of holding must add neither an event nor a shot.
  const auto expectCancelled = [this](const std::function<void(bool)>& shoot) {
    Clear();
    shoot(true);
    Play(1.0f / 60);
    EXPECT_EQ(shooting, (std::vector<bool>{true, false}));
    EXPECT_FALSE(input().IsShooting);
    Play(0.5f);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(shooting.size(), 2u) << "held, it does not start again";
    shoot(false);
    Play(0.1f);
  };
  {
    SCOPED_TRACE("left mouse button held still on the movement joystick, the mouse dragging the joysticks");
    UseMouseTo(MouseControl::DRAG_JOYSTICKS);
    // The press lands on the movement joystick, which leaves the aim joystick centred.
    expectCancelled([](bool down) { InputDriver::MouseButton(SDL_BUTTON_LEFT, down, LEFT_HALF); });
  }
  // Lives to the end of the test, since both trigger rounds below need the pad attached.
  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  Play(0.1f);
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);  // the pad becomes the current scheme first
  Play(0.1f);
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  ASSERT_EQ(input().CurrentInput, "Gamepad");
  for (MouseControl mode : BOTH_MODES) {
    SCOPED_TRACE(testing::Message() << "right trigger, the mouse set to " << Name(mode));
    UseMouseTo(mode);
    expectCancelled([&pad](bool down) { pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, down ? 1 : 0); });
  }
}

TEST_F(ControlsTest, F2SwitchesTheMouseAndTheStoredOption) {
  EXPECT_EQ(StoredOptions(), "<absent>") << "nothing is stored before a change";
  PressKey(SDL_SCANCODE_F2);
  EXPECT_EQ(input().GetMouseControl(), MouseControl::DRAG_JOYSTICKS);
  EXPECT_NE(StoredOptions().find("\"MouseControl\": \"DRAG_JOYSTICKS\""), std::string::npos) << StoredOptions();
  // Going back to the default is written out as well; the stored entry is not removed.
  PressKey(SDL_SCANCODE_F2);
  EXPECT_EQ(input().GetMouseControl(), MouseControl::AIM_AT_POINTER);
  EXPECT_NE(StoredOptions().find("\"MouseControl\": \"AIM_AT_POINTER\""), std::string::npos) << StoredOptions();
}

TEST_F(ControlsTest, SwitchingWhileTheMouseHoldsAJoystickLetsItGo) {
  UseMouseTo(MouseControl::DRAG_JOYSTICKS);
  // Held only briefly and not released: the switch has to come while the button is still down.
  MouseDrag(SDL_BUTTON_LEFT, LEFT_HALF, {300, 800}, 0.1f);
  ASSERT_TRUE(input().m_MovementJoystick->IsDragging());
  PressKey(SDL_SCANCODE_F2);
  EXPECT_FALSE(input().m_MovementJoystick->IsDragging());
  // Taken after the two frames of the key press, so the ship must already be at rest by then.
  const glm::vec3 stopped = shipPosition();
  // Still held, the button now aims at the pointer.
  InputDriver::MouseMove({300, 600});
  Play(0.3f);
  EXPECT_FALSE(AnyJoystickHeld());
  EXPECT_NEAR(glm::distance(shipPosition(), stopped), 0, 0.01f);
  EXPECT_TRUE(input().IsShooting);
  // The pointer is now (-660, 60) from the centre, an aim of about (-1, 0.09).
  EXPECT_LT(input().Aim.x, -0.9f);
  MouseUp(SDL_BUTTON_LEFT, {300, 600});
  EXPECT_FALSE(input().IsShooting);
}

class StoredDragOptionTest : public ControlsTest {
 protected:
  // The option goes in through the constructor, so it is already stored when SetUp starts the run.
  StoredDragOptionTest() : ControlsTest({{"OPTIONS", R"({"MouseControl": "DRAG_JOYSTICKS"})"}}) {}
};

// No test step sets the mode here: the upward flight without a shot comes from the stored option
// alone.
TEST_F(StoredDragOptionTest, TheGameStartsWithTheStoredMouseOption) {
  EXPECT_EQ(input().GetMouseControl(), MouseControl::DRAG_JOYSTICKS);
  const glm::vec3 start = shipPosition();
  MouseDrag(SDL_BUTTON_LEFT, LEFT_HALF, {300, 800});
  EXPECT_GT(shipPosition().y, start.y + 2);
  EXPECT_EQ(shots, 0);
}

}  // namespace
