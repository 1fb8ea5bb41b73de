// The movable joystick's geometry: a base of radius 50 in the left half of a 1920x1080
// screen, pointer events through the UI event system.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "support/JoystickRig.h"
#include "support/SceneFixture.h"
#include "engine/ui/EventSystem.h"

using namespace Engine;
using Parlwick::Controls::MovableVirtualJoystick;

// Sends pointer events straight to the UI event system and checks what the joystick makes of them:
// its circle, knob, direction and events. The constructor sets up the canvas and event system; a
// test then calls Build with the behaviour it wants, presses at TOUCH and moves by offsets from
// there. With a radius of 50, an offset divided by 50 is the expected direction up to the rim. The
// pressed and released counters are shared by all joysticks built in one test.
class MovableJoystick : public SceneFixture {
 protected:
  static constexpr int FINGER = 0;
  // Inside the zone, which spans x from 0 to 960, but away from its centre, so a base that jumps
  // to the finger shows a clear move.
  static constexpr glm::vec2 TOUCH{300, 300};

  MovableJoystick() {
    canvas = &JoystickRig::Canvas(scene);
    events = &scene.CreateObject("EventSystem").AddComponent<UI::EventSystem>();
  }
  // The 100 is the base's size, which gives the radius of 50. The zone covers the left half of the
  // screen through its anchors.
  JoystickRig::Movable Build(bool moveOnAnchor, bool followOutside, bool resetOnRelease = false) {
    auto m = JoystickRig::MovableJoystick(scene, *canvas, "Move", {0, 0}, {0.5f, 1}, 100, moveOnAnchor, followOutside,
                                          resetOnRelease);
    StepFrames(1);
    // The handlers capture the fixture, so it has to outlive any event the joystick raises.
    m.joystick->OnJoystickPressed.Subscribe([this] { ++pressed; });
    m.joystick->OnJoystickReleased.Subscribe([this] { ++released; });
    return m;
  }

  GameObject* canvas = nullptr;
  UI::EventSystem* events = nullptr;
  int pressed = 0;
  int released = 0;
};

TEST_F(MovableJoystick, AnchorsUnderTheFinger) {
  auto m = Build(true, false);
  EXPECT_FLOAT_EQ(m.joystick->m_MaxRadius, 50);
  EXPECT_EQ(m.joystick->m_Anchor, glm::vec2(480, 540));  // the base's anchor: the zone's centre
  events->PointerDown(FINGER, TOUCH);
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(m.joystick->IsDragging());
  EXPECT_EQ(m.joystick->m_AnchorPosition, TOUCH);
  // Positions of the base are relative to its anchor: (300 - 480, 300 - 540) = (-180, -240).
  EXPECT_EQ(m.base->AnchoredPosition(), TOUCH - glm::vec2(480, 540));
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
}

TEST_F(MovableJoystick, DirectionGrowsToTheRimAndStaysThere) {
  auto m = Build(true, false);
  events->PointerDown(FINGER, TOUCH);
  struct Case {
    glm::vec2 offset;
    glm::vec2 direction;
    glm::vec2 knob;
  };
  // Up to the rim the direction is the offset over 50, so (30, 40) gives (0.6, 0.8). Beyond it
  // only the angle counts: (-120, -160) is 200 long, which gives (-0.6, -0.8) and a knob at 50
  // times that, (-30, -40).
  const Case cases[] = {
      {{25, 0}, {0.5f, 0}, {25, 0}},     // half way
      {{0, -50}, {0, -1}, {0, -50}},     // exactly on the rim: length 1
      {{30, 40}, {0.6f, 0.8f}, {30, 40}},
      {{0, 80}, {0, 1}, {0, 50}},        // beyond: length 1, knob on the rim
      {{-120, -160}, {-0.6f, -0.8f}, {-30, -40}},
  };
  for (const Case& c : cases) {
    // Offsets are taken from TOUCH, not from the last move. As the circle does not follow here, no
    // case affects the next.
    events->PointerMove(FINGER, TOUCH + c.offset);
    const glm::vec2 d = m.joystick->NormalizedDirection();
    EXPECT_NEAR(d.x, c.direction.x, 1e-5f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(d.y, c.direction.y, 1e-5f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(m.knob->AnchoredPosition().x, c.knob.x, 1e-4f);
    EXPECT_NEAR(m.knob->AnchoredPosition().y, c.knob.y, 1e-4f);
    EXPECT_EQ(m.joystick->m_AnchorPosition, TOUCH);  // the circle stays put
  }
  const glm::vec3 d3 = m.joystick->NormalizedDirection3D();
  // The 3D form lays the direction on the ground plane: screen y becomes z, and y is 0.
  EXPECT_EQ(d3, glm::vec3(m.joystick->NormalizedDirection().x, 0, m.joystick->NormalizedDirection().y));
}

TEST_F(MovableJoystick, BeyondTheRimTheCircleFollowsTheFinger) {
  for (bool moveOnAnchor : {true, false}) {
    auto m = Build(moveOnAnchor, true);
    events->PointerDown(FINGER, TOUCH);
    const glm::vec2 baseBefore = m.base->AnchoredPosition();
    events->PointerMove(FINGER, TOUCH + glm::vec2(54, 72));  // 90 away: 40 past the rim
    // The finger's direction is (54, 72) / 90 = (0.6, 0.8). The circle's centre moves by the 40
    // units of excess along it, (24, 32), and the knob sits on the rim at 50 times it, (30, 40).
    EXPECT_NEAR(m.joystick->m_AnchorPosition.x, TOUCH.x + 24, 1e-3f);
    EXPECT_NEAR(m.joystick->m_AnchorPosition.y, TOUCH.y + 32, 1e-3f);
    EXPECT_NEAR(glm::length(m.joystick->NormalizedDirection()), 1, 1e-5f);
    EXPECT_NEAR(m.knob->AnchoredPosition().x, 30, 1e-3f);
    EXPECT_NEAR(m.knob->AnchoredPosition().y, 40, 1e-3f);
    const glm::vec2 moved = m.base->AnchoredPosition() - baseBefore;
    // Without moveOnAnchor the logical centre still follows the finger, but the drawn base stays
    // where it was.
    EXPECT_NEAR(moved.x, moveOnAnchor ? 24 : 0, 1e-3f);
    EXPECT_NEAR(moved.y, moveOnAnchor ? 32 : 0, 1e-3f);
    events->PointerUp(FINGER, TOUCH + glm::vec2(54, 72));
    // Out of the way, so the next round's zone, which covers the same area, gets the touch.
    m.zone->SetActive(false);
  }
}

TEST_F(MovableJoystick, ReleaseRaisesOnceAndCentres) {
  auto m = Build(true, false, /*resetOnRelease=*/true);
  // Read before the press, which moves the base under the finger; with resetOnRelease the release
  // must bring it back here.
  const glm::vec2 start = m.base->AnchoredPosition();
  events->PointerDown(FINGER, TOUCH);
  events->PointerMove(FINGER, TOUCH + glm::vec2(20, 0));
  events->PointerUp(FINGER, TOUCH + glm::vec2(20, 0));
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(m.joystick->IsDragging());
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
  EXPECT_EQ(m.knob->AnchoredPosition(), glm::vec2(0));
  EXPECT_EQ(m.base->AnchoredPosition(), start);
}

TEST_F(MovableJoystick, DisablingMidDragCentresWithoutTheEvent) {
  auto m = Build(true, false);
  events->PointerDown(FINGER, TOUCH);
  events->PointerMove(FINGER, TOUCH + glm::vec2(0, 30));
  ASSERT_NEAR(m.joystick->NormalizedDirection().y, 0.6f, 1e-5f);
  m.joystick->SetEnabled(false);
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
  EXPECT_FALSE(m.joystick->IsDragging());
  // Disabling clears the drag silently: listeners of the release event hear nothing.
  EXPECT_EQ(released, 0);
}

TEST_F(MovableJoystick, TheAnchorFollowsTheScreenSize) {
  auto m = Build(true, false);
  UI::Canvas::SetScreenSize({1280, 720});  // a smaller window: the canvas scales by 2/3
  events->PointerDown(FINGER, {200, 200});
  // The anchor is in screen pixels, so it scales with the canvas: 480 * 2/3 = 320 and 540 * 2/3 =
  // 360. It must be up to date at the press, although the joystick was built at the larger size.
  EXPECT_NEAR(m.joystick->m_Anchor.x, 320, 1e-3f);
  EXPECT_NEAR(m.joystick->m_Anchor.y, 360, 1e-3f);
  // The base's centre lands under the finger.
  glm::vec3 corners[4];
  // Corners 0 and 2 lie opposite each other, so their average is the centre.
  m.base->GetWorldCorners(corners);
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 200, 1e-2f);
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 200, 1e-2f);
  // The screen size is static and would outlast this test, so the size the other tests count on is
  // put back.
  UI::Canvas::SetScreenSize({1920, 1080});
}

TEST_F(MovableJoystick, ATouchThatDoesNotMoveHasNoDirection) {
  auto m = Build(true, false);
  events->PointerDown(FINGER, TOUCH);
  // Called directly, with no offset at all: the direction must be exactly zero, not the result of
  // dividing by a zero length.
  m.joystick->MoveTo(TOUCH);
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
  m.joystick->MoveTo(TOUCH + glm::vec2(0.000001f, 0));
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
}

TEST_F(MovableJoystick, MoveEventEveryFrameWhileDraggingOrOnDemand) {
  auto m = Build(true, false);
  std::vector<glm::vec2> moves;
  m.joystick->OnJoystickMove.Subscribe([&](glm::vec2 d) { moves.push_back(d); });
  StepFrames(2);
  EXPECT_TRUE(moves.empty());
  events->PointerDown(FINGER, TOUCH);
  events->PointerMove(FINGER, TOUCH + glm::vec2(-50, 0));
  StepFrames(3);
  // One event for each of the three frames; neither the press nor the pointer move adds one of its
  // own.
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves.back(), glm::vec2(-1, 0));
  // The drag goes on, but frames no longer raise the event; from here only ManualUpdate does, once
  // per call.
  m.joystick->m_AutoUpdate = false;
  StepFrames(2);
  EXPECT_EQ(moves.size(), 3u);
  m.joystick->ManualUpdate();
  EXPECT_EQ(moves.size(), 4u);
}

TEST_F(MovableJoystick, FingersAlwaysDriveItTheMouseOnlyWithItsLeftButtonWhenTaken) {
  using P = UI::PointerEventData;
  struct Case {
    const char* pointer;
    int id;
    bool takeMouse;
    bool drives;
  };
  // Whether the mouse is taken matters for the left button alone: a finger drives either way, and
  // the other two buttons do not drive even when it is taken.
  const Case cases[] = {
      {"finger", FINGER, true, true},
      {"finger", FINGER, false, true},
      {"left button", P::MOUSE_LEFT, true, true},
      {"left button", P::MOUSE_LEFT, false, false},
      {"right button", P::MOUSE_RIGHT, true, false},  // it dashes
      {"middle button", P::MOUSE_MIDDLE, true, false},
  };
  auto m = Build(true, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer << (c.takeMouse ? ", mouse taken" : ", mouse not taken"));
    m.joystick->SetTakeMouse(c.takeMouse);
    // All cases share one joystick and one pair of counters, so each starts from zero.
    pressed = released = 0;
    events->PointerDown(c.id, TOUCH);
    events->PointerMove(c.id, TOUCH + glm::vec2(25, 0));
    EXPECT_EQ(m.joystick->IsDragging(), c.drives);
    EXPECT_EQ(m.joystick->NormalizedDirection(), c.drives ? glm::vec2(0.5f, 0) : glm::vec2(0));
    // Ends the press, so the next case begins with no pointer down. A pointer that never drove
    // must raise no release either.
    events->PointerUp(c.id, TOUCH + glm::vec2(25, 0));
    EXPECT_EQ(pressed, c.drives ? 1 : 0);
    EXPECT_EQ(released, c.drives ? 1 : 0);
  }
}

TEST_F(MovableJoystick, LettingGoOfTheMouseEndsItsPressOnly) {
  using P = UI::PointerEventData;
  auto m = Build(true, false);
  events->PointerDown(P::MOUSE_LEFT, TOUCH);
  events->PointerMove(P::MOUSE_LEFT, TOUCH + glm::vec2(0, 25));
  // Raises the release at once, in the middle of the press, and centres the stick.
  m.joystick->SetTakeMouse(false);
  EXPECT_EQ(released, 1) << "as if the button came up";
  EXPECT_FALSE(m.joystick->IsDragging());
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
  // Taken again while the same press goes on: that press still drives nothing.
  m.joystick->SetTakeMouse(true);
  events->PointerMove(P::MOUSE_LEFT, TOUCH + glm::vec2(0, 40));
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0));
  events->PointerUp(P::MOUSE_LEFT, TOUCH + glm::vec2(0, 40));
  // Still 1: the button really coming up must not raise a second release for a press that has
  // already ended.
  EXPECT_EQ(released, 1);

  // A finger's press is none of the mouse's business.
  events->PointerDown(FINGER, TOUCH);
  events->PointerMove(FINGER, TOUCH + glm::vec2(0, 25));
  m.joystick->SetTakeMouse(false);
  EXPECT_TRUE(m.joystick->IsDragging());
  EXPECT_EQ(m.joystick->NormalizedDirection(), glm::vec2(0, 0.5f));
}
