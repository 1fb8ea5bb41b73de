/*
 * Checks how the selection moves between buttons and how the buttons show it. The tests move the
 * selection through the event system, by direction, by setting it directly or by pressing, and
 * then read the selected object's name, the button states or the tint of their graphics. The same
 * six buttons are set up afresh for each test, and some are disabled, hidden or given their own
 * navigation to change the path.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;

class NavigationTest : public UiFixture {
 protected:
  // A 3x2 grid of buttons, 300 apart across and 400 apart down:
  //   A B C
  //   D E F
  void SetUp() override {
    const char* names = "ABCDEF";
    for (int i = 0; i < 6; ++i) {
      // The column i % 3 - 1 runs over -1, 0 and 1, and the first three buttons form the upper
      // row. Index 5 gives (300, -200), which is F.
      const glm::vec2 at((i % 3 - 1) * 300.0f, i < 3 ? 200.0f : -200.0f);
      GameObject& o = Element(std::string(1, names[i]), at, {200, 80});
      o.AddComponent<Image>();
      buttons[i] = &o.AddComponent<Button>();
    }
  }
  // Turns an empty selection into a word, so that it can be compared like a name and reads well in
  // a failure.
  std::string Selected() const {
    GameObject* o = events->CurrentSelectedGameObject();
    return o ? o->Name() : "nothing";
  }
  GameObject& Of(int i) const { return buttons[i]->GetGameObject(); }

  Button* buttons[6] = {};
};

TEST_F(NavigationTest, AutomaticNavigationMovesToTheNearestNeighbourThatWay) {
  struct Step {
    MoveDirection move;
    int expected;
  };
  events->SetSelectedGameObject(&Of(4));  // E
  // Each step starts from where the one before ended. Right from C and Down from F keep the
  // selection: a move off the edge does not wrap round.
  const Step steps[] = {{MoveDirection::Left, 3}, {MoveDirection::Up, 0},    {MoveDirection::Right, 1},
                        {MoveDirection::Right, 2}, {MoveDirection::Right, 2}, {MoveDirection::Down, 5},
                        {MoveDirection::Down, 5},  {MoveDirection::Left, 4}};
  for (const Step& s : steps) {
    events->Navigate(s.move);
    EXPECT_EQ(Selected(), std::string(1, "ABCDEF"[s.expected])) << "after moving " << static_cast<int>(s.move);
  }
}

TEST_F(NavigationTest, NavigationSkipsControlsThatCannotBeUsed) {
  events->SetSelectedGameObject(&Of(0));
  // B lies between A and C but cannot be used, so one move to the right goes from A straight to C.
  buttons[1]->SetInteractable(false);
  events->Navigate(MoveDirection::Right);
  EXPECT_EQ(Selected(), "C");
  Of(5).SetActive(false);
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(Selected(), "E") << "with F gone, the nearest control below C is E";
  events->Navigate(MoveDirection::Down);
  EXPECT_EQ(Selected(), "E") << "nothing lies below E";
}

TEST_F(NavigationTest, ExplicitNavigationAndNoneOverrideTheLayout) {
  Navigation explicitNav;
  explicitNav.mode = NavigationMode::Explicit;
  // By position, right of A would be B. The explicit target wins, although F is in the other row.
  explicitNav.selectOnRight = buttons[5];
  buttons[0]->SetNavigation(explicitNav);
  events->SetSelectedGameObject(&Of(0));
  events->Navigate(MoveDirection::Right);
  EXPECT_EQ(Selected(), "F");
  Navigation none;
  none.mode = NavigationMode::None;
  buttons[4]->SetNavigation(none);
  events->Navigate(MoveDirection::Left);
  EXPECT_EQ(Selected(), "D") << "E takes no navigation, so the move passes over it";
}

TEST_F(NavigationTest, SelectionDeselectsTheOldObjectAndTintsTheNew) {
  ColorBlock colors;
  // Without a fade the tints change at once, so they can be checked without stepping frames.
  colors.fadeDuration = 0;
  colors.selectedColor = Color(1, 0, 0);
  colors.highlightedColor = Color(0, 1, 0);
  colors.pressedColor = Color(0, 0, 1);
  colors.disabledColor = Color(0.5f, 0.5f, 0.5f);
  for (Button* b : buttons) b->SetColors(colors);
  Graphic* a = buttons[0]->TargetGraphic();
  Graphic* b = buttons[1]->TargetGraphic();
  ASSERT_NE(a, nullptr);

  events->SetSelectedGameObject(&Of(0));
  EXPECT_EQ(buttons[0]->CurrentSelectionState(), SelectionState::Selected);
  EXPECT_EQ(a->TintColor(), Color(1, 0, 0));
  events->SetSelectedGameObject(&Of(1));
  EXPECT_EQ(buttons[0]->CurrentSelectionState(), SelectionState::Normal);
  // The normal colour was not set above, so the default white comes back.
  EXPECT_EQ(a->TintColor(), Color::white);
  EXPECT_EQ(b->TintColor(), Color(1, 0, 0));

  // Hover on A highlights it; a press on A selects it and shows it pressed until released.
  events->PointerMove(-1, Screen({-300, 200}));
  // A is highlighted by the hover alone; the selection is still on B until the press.
  EXPECT_EQ(a->TintColor(), Color(0, 1, 0));
  events->PointerDown(-1, Screen({-300, 200}));
  EXPECT_EQ(Selected(), "A");
  EXPECT_EQ(a->TintColor(), Color(0, 0, 1));
  events->PointerUp(-1, Screen({-300, 200}));
  // The pointer is still over A after the release, yet the selected colour shows: selection goes
  // before highlight.
  EXPECT_EQ(a->TintColor(), Color(1, 0, 0));

  // Pressing empty space deselects.
  events->PointerDown(-1, Screen({0, 450}));
  EXPECT_EQ(Selected(), "nothing");

  buttons[2]->SetInteractable(false);
  EXPECT_EQ(buttons[2]->TargetGraphic()->TintColor(), Color(0.5f, 0.5f, 0.5f));
}

TEST_F(NavigationTest, TintFadesOverRealTimeEvenWhenTheGameIsPaused) {
  ColorBlock colors;
  colors.fadeDuration = 0.1f;
  colors.selectedColor = Color(0, 0, 0);
  buttons[0]->SetColors(colors);
  // The scale is static and outlasts the test, which is why it is set back to 1 at the end.
  Time::SetTimeScale(0);
  events->SetSelectedGameObject(&Of(0));
  // Selecting only starts the fade; the tint moves when time is stepped.
  EXPECT_EQ(buttons[0]->TargetGraphic()->TintColor(), Color::white);
  Step(0.05f);
  const float halfway = buttons[0]->TargetGraphic()->TintColor().r;
  // After half of the 0.1 seconds the value must be clearly under way. The wide bounds do not tie
  // the test to an exact curve.
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  // This makes 0.15 seconds in all, past the end of the fade, so the colour must be exact.
  Step(0.1f);
  EXPECT_EQ(buttons[0]->TargetGraphic()->TintColor(), Color(0, 0, 0));
  Time::SetTimeScale(1);
}

TEST_F(NavigationTest, SubmitAndClickRaiseOnClickOnlyWhenInteractable) {
  int clicks = 0;
  // The callback refers to the local counter, so it is disconnected before the counter goes out of
  // scope.
  Connection c = buttons[4]->OnClick.Subscribe([&] { ++clicks; });
  events->SetSelectedGameObject(&Of(4));
  events->Submit();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(buttons[4]->CurrentSelectionState(), SelectionState::Pressed) << "a submit flashes the pressed look";
  events->PointerDown(0, Screen({0, -200}));
  events->PointerUp(0, Screen({0, -200}));
  EXPECT_EQ(clicks, 2);
  buttons[4]->SetInteractable(false);
  EXPECT_EQ(Selected(), "nothing") << "a control that cannot be used drops the selection";
  // Both ways to raise a click are tried again on the disabled button, and the count must stay at
  // 2.
  events->PointerDown(0, Screen({0, -200}));
  events->PointerUp(0, Screen({0, -200}));
  events->SetSelectedGameObject(&Of(4));
  events->Submit();
  EXPECT_EQ(clicks, 2);
  c.Disconnect();
}

TEST_F(NavigationTest, TheFirstMoveWithNothingSelectedSelectsTheFirstObject) {
  events->Navigate(MoveDirection::Down);
  // There is no selection to move from and no first object is set yet, so the move has no effect.
  EXPECT_EQ(Selected(), "nothing");
  events->SetFirstSelectedGameObject(&Of(2));
  events->Navigate(MoveDirection::Down);
  // The first move only selects the given object. It does not also go down, which would have ended
  // on F.
  EXPECT_EQ(Selected(), "C");
  events->Cancel();  // no cancel handler: nothing happens
  EXPECT_EQ(Selected(), "C");
}
