// The UI hears touches, clicks and navigation through the input system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InputDriver.h"
#include "support/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/UIInputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace InputDriver;

namespace ui_input_tests {

// Writes down every UI event it receives.
class UiProbe : public Component,
                public UI::IPointerDownHandler,
                public UI::IDragHandler,
                public UI::IPointerUpHandler,
                public UI::IPointerClickHandler,
                public UI::IMoveHandler,
                public UI::ISubmitHandler,
                public UI::ICancelHandler {
 public:
  // Entries are the event name followed by the pointer id, such as "down0" for the first finger;
  // navigation, submit and cancel carry no id.
  std::vector<std::string> events;
  void OnPointerDown(UI::PointerEventData& e) override { Add("down", e.pointerId); }
  void OnDrag(UI::PointerEventData& e) override { Add("drag", e.pointerId); }
  void OnPointerUp(UI::PointerEventData& e) override { Add("up", e.pointerId); }
  void OnPointerClick(UI::PointerEventData& e) override { Add("click", e.pointerId); }
  // Every direction other than right is logged as "move", so a wrong direction cannot pass for the
  // expected one.
  void OnMove(UI::AxisEventData& e) override { events.push_back(e.moveDir == UI::MoveDirection::Right ? "right" : "move"); }
  void OnSubmit(UI::BaseEventData&) override { events.push_back("submit"); }
  void OnCancel(UI::BaseEventData&) override { events.push_back("cancel"); }

 private:
  void Add(const char* what, int id) { events.push_back(std::string(what) + std::to_string(id)); }
};

}  // namespace ui_input_tests

using namespace ui_input_tests;

// Puts one selected, probed target in the middle of a 1920 by 1080 canvas and runs the input
// module beside the event system, so raw SDL events can be followed all the way to UI handlers.
class UIInput : public SceneFixture {
 protected:
  UIInput() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {
    UI::Canvas::SetScreenSize({1920, 1080});
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<UI::Canvas>();
    GameObject& target = scene.CreateObject("Target", &canvasObject.GetTransform());
    // Centred on (960, 540), the target spans x 760 to 1160 and y 340 to 740; the tests choose
    // their points inside or outside this box.
    UI::RequireRectTransform(target).SetSizeDelta({400, 400});  // the middle of the screen
    target.AddComponent<UI::Image>();
    probe = &target.AddComponent<UiProbe>();
    GameObject& es = scene.CreateObject("EventSystem");
    events = &es.AddComponent<UI::EventSystem>();
    es.AddComponent<UIInputModule>();
    // Keys have no position, so navigation, submit and cancel go to the selected object; without a
    // selection the probe would have nothing to record in the navigation test.
    events->SetSelectedGameObject(&target);
    StepFrames(1);
  }

  InputSystem& input;
  UI::EventSystem* events = nullptr;
  UiProbe* probe = nullptr;
};

TEST_F(UIInput, TouchesAndMouseButtonsAreRoutedAsTheyHappen) {
  // Down and up within one frame still make a click.
  FingerDown(3, {960, 540});
  FingerUp(3, {960, 540});
  StepFrames(1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down0", "up0", "click0"}));
  probe->events.clear();

  FingerDown(4, {960, 540});
  // The finger moves by (140, 60) but stays inside the target, so its release still gives a click
  // after the drag.
  FingerMove(4, {1100, 600});
  StepFrames(1);
  FingerUp(4, {1100, 600});
  StepFrames(1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down0", "drag0", "up0", "click0"}));
  probe->events.clear();

  MouseButton(SDL_BUTTON_RIGHT, true, {900, 500});
  MouseButton(SDL_BUTTON_RIGHT, false, {900, 500});
  MouseButton(SDL_BUTTON_LEFT, true, {100, 100});  // off the target
  StepFrames(1);
  // The right mouse button has pointer id -2, apart from finger slots, which start at 0. The left
  // press at (100, 100) misses the target and leaves no entry.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down-2", "up-2", "click-2"}));
}

TEST_F(UIInput, NavigationRepeatsWhileHeldAndSubmitCancelReachTheSelection) {
  Key(SDL_SCANCODE_RIGHT, true);
  // The key is held for one second of frames. The repeat that would be due at 1.0 s is not
  // counted, since the release is queued before the next frame runs.
  Step(1.0f);
  Key(SDL_SCANCODE_RIGHT, false);
  StepFrames(1);
  // At once, after 0.5 s, then every 0.1 s: 0, 0.5, 0.6, 0.7, 0.8, 0.9.
  EXPECT_EQ(std::count(probe->events.begin(), probe->events.end(), "right"), 6);
  probe->events.clear();

  // Both keys go down and up before a single frame, so looking only at the key state at the end of
  // the frame would miss them.
  Key(SDL_SCANCODE_RETURN, true);
  Key(SDL_SCANCODE_RETURN, false);
  Key(SDL_SCANCODE_ESCAPE, true);
  Key(SDL_SCANCODE_ESCAPE, false);
  StepFrames(1);
  // Submit comes first, in the order the keys were pressed.
  EXPECT_EQ(probe->events, (std::vector<std::string>{"submit", "cancel"}));
}
