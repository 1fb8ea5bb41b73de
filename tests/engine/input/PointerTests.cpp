// Touches and mouse buttons reach pointer listeners in screen pixels, origin bottom left.
#include <gtest/gtest.h>

#include <vector>

#include "support/InputDriver.h"
#include "support/SceneFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

using namespace Engine;
using namespace InputDriver;

// Logs each pointer event in order of arrival, so the tests can check the sequence as well as the
// contents.
class InputPointers : public SceneFixture {
 protected:
  InputPointers() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {
    input.OnPointer().Subscribe([this](const PointerInput& p) { events.push_back(p); });
  }
  InputSystem& input;
  std::vector<PointerInput> events;
};

TEST_F(InputPointers, FingersKeepTheirSlotsFromDownToUp) {
  FingerDown(7, {100, 200});
  FingerDown(9, {1500, 900});
  FingerMove(7, {130, 240});
  FingerUp(7, {130, 240});
  // All four finger events are handled in this single frame and must arrive one by one and in
  // order, without being merged into a final state.
  StepFrames(1);
  ASSERT_EQ(events.size(), 4u);
  struct Expected {
    PointerInput::Kind kind;
    int id;
    glm::vec2 position;
  };
  // SDL finger ids 7 and 9 become slots 0 and 1, given out in order of touching.
  const Expected expected[] = {{PointerInput::Kind::Down, 0, {100, 200}},
                               {PointerInput::Kind::Down, 1, {1500, 900}},
                               {PointerInput::Kind::Move, 0, {130, 240}},
                               {PointerInput::Kind::Up, 0, {130, 240}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].kind, expected[i].kind) << i;
    EXPECT_EQ(events[i].pointerId, expected[i].id) << i;
    // SDL carries touch positions as fractions of the window, so the pixel values are compared
    // with a tolerance, while the mouse test can compare exactly.
    EXPECT_NEAR(events[i].position.x, expected[i].position.x, 0.01f) << i;
    EXPECT_NEAR(events[i].position.y, expected[i].position.y, 0.01f) << i;
  }
  // Finger 7 went from y 200 to 240, a delta of 40 upwards.
  EXPECT_NEAR(events[2].delta.y, 40, 0.01f);
  const Touchscreen& touch = input.GetTouchscreen();
  // Finger 9 was never lifted, so one slot is active and a pointer still counts as pressed.
  EXPECT_EQ(touch.ActiveCount(), 1);
  EXPECT_TRUE(input.AnyPointerPressed());
  EXPECT_EQ(touch.PrimarySlot(), -1);  // the primary finger lifted; the other never becomes primary
  // A new finger takes the free slot.
  FingerDown(11, {5, 5});
  StepFrames(1);
  // Slot 0 was freed by finger 7 and is reused, while finger 9 keeps slot 1.
  EXPECT_EQ(events.back().pointerId, 0);
}

TEST_F(InputPointers, MouseButtonsAreOnePointerAndTouchEchoesAreDropped) {
  MouseButton(SDL_BUTTON_LEFT, true, {50, 60});
  MouseMove({80, 90});
  MouseButton(SDL_BUTTON_LEFT, false, {80, 90});
  // SDL's mouse events made from touches carry SDL_TOUCH_MOUSEID; the touch itself counts.
  SDL_Event echo{};
  echo.type = SDL_MOUSEBUTTONDOWN;
  echo.button.which = SDL_TOUCH_MOUSEID;
  echo.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&echo);
  StepFrames(1);
  // Down, move and up make three; a fourth event would be the echo getting through.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, PointerInput::Kind::Down);
  EXPECT_EQ(events[0].pointerId, InputSystem::MOUSE_POINTER_ID);
  EXPECT_EQ(events[0].position, glm::vec2(50, 60));
  EXPECT_EQ(events[1].delta, glm::vec2(30, 30));
  EXPECT_EQ(events[2].kind, PointerInput::Kind::Up);
  // The echo is a press without a release, so had it been applied the button would still read as
  // pressed. Its zeroed coordinates would likewise have moved the position checked below away from
  // (80, 90).
  EXPECT_FALSE(input.GetMouse().LeftButton().IsPressed());
  EXPECT_FALSE(input.AnyPointerPressed());
  EXPECT_EQ(input.GetMouse().Position().ReadVector2(), glm::vec2(80, 90));
}

TEST(InputFeed, EventsRaisedByTheAppAreAppliedInTheNextInputStage) {
  // Declared before the scene and so destroyed after it, which keeps the feed alive as long as the
  // input system that points to it.
  Event<const SDL_Event&> platform;  // what the app raises for every SDL event it polls
  Scene scene;
  auto& input = scene.AddSystem<InputSystem>(InputSystem::Options{.feed = &platform});
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  platform.Raise(e);
  // Raising the event does not change the key state at once; the state moves only when the scene
  // runs a frame, so code within one frame sees steady input.
  EXPECT_FALSE(input.GetKeyboard().IsPressed(SDL_SCANCODE_ESCAPE));
  scene.Frame(1.0f / 60);
  EXPECT_TRUE(input.GetKeyboard().IsPressed(SDL_SCANCODE_ESCAPE));
}
