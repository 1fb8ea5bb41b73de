/*
 * Plays pointer input into the event system and checks which object hears about it, and in which
 * order. The handlers on the objects append a line to one shared log per callback, and most tests
 * empty that log after a step, so an expectation covers just what happened since the last one.
 * Positions are given in canvas units and turned into screen positions by Screen. Pointer -1
 * hovers and stays over an object after a release, while pointers 0 and 1 behave as fingers, which
 * enter on the press and exit when lifted.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "support/UiFixture.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// Writes every pointer event it receives as "<object> <event> <pointer id>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  // Holds a reference and not a copy, so several recorders write into one list and their lines
  // stand in call order. The vector must exist for as long as events can arrive.
  explicit Recorder(std::vector<std::string>& log) : m_Log(log) {}
  void OnPointerEnter(PointerEventData& e) override { Add("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Add("exit", e); }
  void OnPointerDown(PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(PointerEventData& e) override { Add("up", e); }
  void OnPointerClick(PointerEventData& e) override { Add("click", e); }
  void OnBeginDrag(PointerEventData& e) override { Add("begin-drag", e); }
  // Besides the log line, the numbers of the latest drag are kept, because the log shows only
  // order and receiver. A later drag overwrites them.
  void OnDrag(PointerEventData& e) override {
    Add("drag", e);
    lastDelta = e.delta;
    lastPressPosition = e.pressPosition;
  }
  void OnEndDrag(PointerEventData& e) override { Add("end-drag", e); }

  glm::vec2 lastDelta{0};
  glm::vec2 lastPressPosition{0};

 private:
  // The name is read when the event arrives and the id comes from the event, which gives lines
  // such as "Left enter -1".
  void Add(const char* what, const PointerEventData& e) {
    m_Log.push_back(fmt::format("{} {} {}", GetGameObject().Name(), what, e.pointerId));
  }
  std::vector<std::string>& m_Log;
};

// Takes presses only, so a drag found further up takes over.
class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  explicit PressOnly(std::vector<std::string>& log) : m_Log(log) {}
  // These lines carry no object name or pointer id, so they cannot be mistaken for those of the
  // recorder on the pad around it.
  void OnPointerDown(PointerEventData&) override { m_Log.push_back("press down"); }
  void OnPointerUp(PointerEventData&) override { m_Log.push_back("press up"); }
  void OnPointerClick(PointerEventData&) override { m_Log.push_back("press click"); }

 private:
  std::vector<std::string>& m_Log;
};

}  // namespace

class EventSystemTest : public UiFixture {
 protected:
  // Two pads side by side, each an image with a recorder.
  void SetUp() override {
    // The pads cover x from -300 to -100 and from 100 to 300, and y from -100 to 100. A test that
    // needs empty space uses a point above them, such as (0, 400).
    left = &Pad("Left", {-200, 0});
    right = &Pad("Right", {200, 0});
  }
  GameObject& Pad(const std::string& name, glm::vec2 at) {
    GameObject& o = Element(name, at, {200, 200});
    o.AddComponent<Image>();
    o.AddComponent<Recorder>(log);
    return o;
  }
  // Exchanging empties the vector in place. The log object itself stays the same, so the
  // references held by the handlers remain valid.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
};

TEST_F(EventSystemTest, MouseHoverEntersAndExitsAndAClickFollowsDownAndUp) {
  events->PointerMove(-1, Screen({-200, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left enter -1"}));
  events->PointerMove(-1, Screen({200, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left exit -1", "Right enter -1"}));
  events->PointerDown(-1, Screen({200, 0}));
  // The release is 5 units away from the press but on the same pad, so a click still follows.
  events->PointerUp(-1, Screen({205, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Right down -1", "Right up -1", "Right click -1"}));
  EXPECT_TRUE(events->IsPointerOverGameObject(-1));
  events->PointerMove(-1, Screen({0, 400}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Right exit -1"}));
  EXPECT_FALSE(events->IsPointerOverGameObject(-1));
}

TEST_F(EventSystemTest, ReleasingAwayFromThePressGivesUpButNoClick) {
  events->PointerDown(0, Screen({-200, 0}));
  events->PointerUp(0, Screen({200, 0}));
  const auto events_ = Take();
  // Counts single lines instead of comparing the whole log, since the enter and exit events on the
  // way are not what this test is about.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "Left up 0"), 1);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "Left click 0"), 0);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "Right click 0"), 0);
}

TEST_F(EventSystemTest, TwoFingersAreRoutedIndependently) {
  events->PointerDown(0, Screen({-200, 0}));
  events->PointerDown(1, Screen({200, 0}));
  // No move came before the presses, so each finger's enter is sent by the press itself, ahead of
  // its down.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left enter 0", "Left down 0", "Right enter 1", "Right down 1"}));

  // Each finger drags its own pad, past the threshold.
  events->PointerMove(0, Screen({-180, 0}));
  events->PointerMove(1, Screen({200, 30}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left begin-drag 0", "Left drag 0", "Right begin-drag 1", "Right drag 1"}));
  // From (200, 0) to (200, 30) the delta is (0, 30): one canvas unit is one pixel at this screen
  // size. The press position stays where the finger first landed.
  EXPECT_EQ(right->GetComponent<Recorder>()->lastDelta, glm::vec2(0, 30));
  EXPECT_EQ(right->GetComponent<Recorder>()->lastPressPosition, Screen({200, 0}));

  // Lifting finger 1 ends its drag and clicks its pad; finger 0 is still down and dragging.
  events->PointerUp(1, Screen({200, 30}));
  // The click comes even though the finger dragged, because the same pad handles both press and
  // drag. When a parent takes the drag instead, the click is lost, as a later test shows.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Right up 1", "Right click 1", "Right end-drag 1", "Right exit 1"}));
  // Asserted and not just expected, since the next line dereferences the pointer. The record of a
  // lifted finger is gone, so asking for it gives null.
  ASSERT_NE(events->Pointer(0), nullptr);
  EXPECT_TRUE(events->Pointer(0)->dragging);
  EXPECT_EQ(events->Pointer(1), nullptr);

  // The drag has already begun, so this move gives a drag without a second begin-drag.
  events->PointerMove(0, Screen({-170, 0}));
  events->PointerUp(0, Screen({-170, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left drag 0", "Left up 0", "Left click 0", "Left end-drag 0",
                                              "Left exit 0"}));
}

TEST_F(EventSystemTest, SmallMovesStayBelowTheDragThreshold) {
  events->PointerDown(0, Screen({-200, 0}));
  // A move of 5 by 5 is about 7 pixels long and starts no drag, whereas the 20 pixels of the test
  // above did.
  events->PointerMove(0, Screen({-195, 5}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left enter 0", "Left down 0"}));
  events->SetPixelDragThreshold(0);
  events->PointerMove(0, Screen({-194, 5}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left begin-drag 0", "Left drag 0"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndEnterWalksTheChain) {
  // A plain image on the left pad: it has no handler, so its pad takes the press, and the
  // pad is entered as the pointer comes onto the child.
  GameObject& label = Element("Label", {0, 0}, {50, 50}, left);
  label.AddComponent<Image>();
  events->PointerMove(-1, Screen({-200, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left enter -1"}));
  // Moving from the child onto the pad itself leaves nothing: both are inside the pad.
  events->PointerMove(-1, Screen({-290, 0}));
  EXPECT_EQ(Take(), std::vector<std::string>{});
  events->PointerMove(-1, Screen({-200, 0}));
  events->PointerDown(-1, Screen({-200, 0}));
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left down -1"}));
  // The raw press is the object the ray hit, here the label. The other is the object whose handler
  // took the press, found by going up from the label to the pad.
  EXPECT_EQ(events->Pointer(-1)->rawPointerPress.Get(), &label);
  EXPECT_EQ(events->Pointer(-1)->pointerPress.Get(), left);
}

TEST_F(EventSystemTest, ADragTakenByAParentEndsTheChildsPress) {
  GameObject& button = Element("Button", {0, 0}, {50, 50}, left);
  button.AddComponent<Image>();
  button.AddComponent<PressOnly>(log);
  events->PointerDown(0, Screen({-200, 0}));
  // The button reaches only to y = 25, so y = 40 has left it but is still on the pad.
  events->PointerMove(0, Screen({-200, 40}));
  events->PointerUp(0, Screen({-200, 40}));
  // The button has no drag handler, so the drag goes to the pad. The button's press is then ended
  // with an up between begin-drag and the first drag, and no click follows on release. The pad
  // logs no down, as the button had taken the press.
  EXPECT_EQ(Take(), (std::vector<std::string>{"Left enter 0", "press down", "Left begin-drag 0", "press up",
                                              "Left drag 0", "Left end-drag 0", "Left exit 0"}));
}

TEST_F(EventSystemTest, InvisibleAndNonTargetGraphicsLetRaysThrough) {
  // Created after the pads and larger than the left one, the cover is hit first while it accepts
  // rays.
  GameObject& cover = Element("Cover", {-200, 0}, {300, 300});
  auto& image = cover.AddComponent<Image>();
  EXPECT_EQ(events->RaycastTop(Screen({-200, 0})), &cover);
  image.SetRaycastTarget(false);
  EXPECT_EQ(events->RaycastTop(Screen({-200, 0})), left);
  cover.SetActive(false);
  // The target flag is switched back on, so that only the cover being inactive can explain why the
  // ray still reaches the pad.
  image.SetRaycastTarget(true);
  EXPECT_EQ(events->RaycastTop(Screen({-200, 0})), left);
  EXPECT_EQ(events->RaycastTop(Screen({0, 400})), nullptr);
}

TEST_F(EventSystemTest, AFingerOnAnObjectThatGoesAwayEndsCleanly) {
  events->PointerDown(0, Screen({-200, 0}));
  scene.Destroy(*left);
  // A frame passes between the destruction and the next pointer events, which then arrive for a
  // finger whose pressed object is gone. The pad must not be used from here on.
  StepFrames(1);
  events->PointerMove(0, Screen({-150, 0}));
  events->PointerUp(0, Screen({-150, 0}));
  EXPECT_EQ(events->Pointer(0), nullptr);
}
