/*
 * Checks where layout groups put their children and how large they make them. A test builds a
 * group with three children through Row, gives them wishes through Sizes where needed, runs the
 * canvas layout and reads the rectangles back with InParent. Settings are changed first and read
 * after UpdateLayout, and some tests change them again and run a second layout on the same
 * objects. Coordinates have their origin in the centre of the group, with y going up.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

// A child's rectangle in its group's space: x and y of its bottom-left corner, and size.
Rect InParent(GameObject& child) {
  // GetRect is measured from the child's own pivot, so the local position has to be added. A 40x20
  // child with a centred pivot at (10, 0) has a rectangle starting at (-20, -10), which gives
  // (-10, -10) here.
  const Rect r = child.GetComponent<RectTransform>()->GetRect();
  const glm::vec3 p = child.GetTransform().LocalPosition();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

}  // namespace

class LayoutGroupTest : public UiFixture {
 protected:
  // A 400x100 row (its rectangle spans -200..200 and -50..50) with three children.
  template <class Group>
  Group& Row(glm::vec2 size = {400, 100}) {
    // Fills row and items, so a test calls this before Sizes or any use of the children. Item 0 is
    // created first, and the groups place the children in that order.
    row = &Element("Row", {0, 0}, size);
    Group& g = row->AddComponent<Group>();
    for (int i = 0; i < 3; ++i) items[i] = &Element("Item" + std::to_string(i), {0, 0}, {40, 20}, row);
    return g;
  }
  // Adds a new LayoutElement on each call, so it is meant to be called once per child. A flexible
  // size of -1 gives the child no share of the surplus.
  LayoutElement& Sizes(int i, glm::vec2 preferred, glm::vec2 flexible = {-1, -1}) {
    auto& e = items[i]->AddComponent<LayoutElement>();
    e.SetPreferredSize(Axis::Horizontal, preferred.x);
    e.SetPreferredSize(Axis::Vertical, preferred.y);
    e.SetFlexibleSize(Axis::Horizontal, flexible.x);
    e.SetFlexibleSize(Axis::Vertical, flexible.y);
    return e;
  }

  GameObject* row = nullptr;
  GameObject* items[3] = {};
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenWithPaddingAndSpacing) {
  auto& group = Row<HorizontalLayoutGroup>();
  group.SetPadding({10, 10, 5, 5});
  group.SetSpacing(20);
  group.SetChildForceExpand(false, false);
  group.SetChildControlSize(true, true);
  for (int i = 0; i < 3; ++i) Sizes(i, {50, 30});
  canvas->UpdateLayout();
  // Upper left: from x = -200 + 10, y from the top (50 - 5) down by the height 30.
  ExpectRect(InParent(*items[0]), {-190, 15, 50, 30});
  // Each child starts one width and one spacing after the last: -190 + 50 + 20 = -120, then -50.
  ExpectRect(InParent(*items[1]), {-120, 15, 50, 30});
  ExpectRect(InParent(*items[2]), {-50, 15, 50, 30});

  group.SetChildAlignment(TextAnchor::MiddleCenter);
  canvas->UpdateLayout();
  // Content is 190 wide: centred in the padded 380 (from -190), and vertically centred.
  ExpectRect(InParent(*items[0]), {-95, -15, 50, 30});
  // Two steps of 70 from the first child: -95 + 140 = 45.
  ExpectRect(InParent(*items[2]), {45, -15, 50, 30});

  group.SetReverseArrangement(true);
  canvas->UpdateLayout();
  // Reversed, the last child takes the place the first one had, while the block as a whole stays
  // centred.
  ExpectRect(InParent(*items[2]), {-95, -15, 50, 30});
}

TEST_F(LayoutGroupTest, FlexibleChildrenShareTheSurplusAndForceExpandFillsAcross) {
  auto& group = Row<HorizontalLayoutGroup>();
  group.SetChildControlSize(true, true);
  group.SetChildForceExpand(false, true);
  Sizes(0, {100, 20});
  Sizes(1, {100, 20}, {1, -1});
  Sizes(2, {100, 20}, {3, -1});
  canvas->UpdateLayout();
  // 100 left over: a quarter to the second child, three quarters to the third.
  EXPECT_NEAR(InParent(*items[0]).width, 100, 1e-3f);
  EXPECT_NEAR(InParent(*items[1]).width, 125, 1e-3f);
  EXPECT_NEAR(InParent(*items[2]).width, 175, 1e-3f);
  // With no padding or spacing the three widths add up to 400, so the last child ends at the right
  // edge of the row.
  EXPECT_NEAR(InParent(*items[2]).x + InParent(*items[2]).width, 200, 1e-3f);
  EXPECT_NEAR(InParent(*items[0]).height, 100, 1e-3f) << "force expand fills the height";
}

TEST_F(LayoutGroupTest, WithoutSizeControlChildrenOnlyMoveAndShortSpaceShrinksToMinimum) {
  auto& group = Row<VerticalLayoutGroup>({100, 50});
  group.SetChildControlSize(false, false);
  group.SetChildForceExpand(false, false);
  group.SetSpacing(5);
  canvas->UpdateLayout();
  // Children keep their 40x20 and stack from the top.
  ExpectRect(InParent(*items[0]), {-50, 5, 40, 20});
  // The group spans y from 25 down to -25. The first child takes 25 to 5, and each next one lies
  // 20 + 5 lower. The third ends at -45, outside the group: without size control nothing is shrunk
  // to fit.
  ExpectRect(InParent(*items[1]), {-50, -20, 40, 20});
  ExpectRect(InParent(*items[2]), {-50, -45, 40, 20});

  group.SetChildControlSize(true, true);
  for (int i = 0; i < 3; ++i) {
    LayoutElement& e = Sizes(i, {40, 30});
    e.SetMinSize(Axis::Vertical, 10);
  }
  canvas->UpdateLayout();
  // 100 preferred, 40 minimum, 50 available: each gets 10 + (30 - 10) * 1/6.
  const float each = 10 + 20 * (50.0f - 40.0f) / (100.0f - 40.0f);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(InParent(*items[i]).height, each, 1e-3f) << i;
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlaceAndAFitterFollowsTheContent) {
  auto& group = Row<HorizontalLayoutGroup>();
  group.SetChildControlSize(false, false);
  group.SetChildForceExpand(false, false);
  group.SetSpacing(10);
  group.SetPadding({4, 6, 0, 0});
  items[1]->SetActive(false);
  canvas->UpdateLayout();
  // The inactive middle child takes neither width nor spacing, so the third follows the first
  // directly, at -146.
  EXPECT_NEAR(InParent(*items[2]).x, -200 + 4 + 40 + 10, 1e-3f);

  items[1]->SetActive(true);
  // Active again, the middle child is now left out by its ignore flag, so the content is still two
  // items.
  items[1]->AddComponent<LayoutElement>().SetIgnoreLayout(true);
  auto& fitter = row->AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  canvas->UpdateLayout();
  // Two 40-wide items, spacing 10, padding 4 and 6.
  EXPECT_NEAR(row->GetComponent<RectTransform>()->GetRect().width, 100, 1e-3f);
  // The fitter shrinks the row around its centre to -50..50, and the third child moves along to x
  // = 4.
  EXPECT_NEAR(InParent(*items[2]).x, -50 + 4 + 40 + 10, 1e-3f);
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirContentUpwards) {
  auto& outer = Row<VerticalLayoutGroup>({300, 300});
  outer.SetChildControlSize(true, true);
  outer.SetChildForceExpand(false, false);
  // Item 0 is now a child of the outer group and a group itself. The outer one controls sizes, so
  // it must ask the inner one how large its content is; otherwise the item would stay 40x20.
  auto& inner = items[0]->AddComponent<HorizontalLayoutGroup>();
  inner.SetChildControlSize(false, false);
  inner.SetChildForceExpand(false, false);
  inner.SetSpacing(10);
  for (int i = 0; i < 4; ++i) Element("Pip" + std::to_string(i), {0, 0}, {30, 30}, items[0]);
  canvas->UpdateLayout();
  const Rect r = InParent(*items[0]);
  // Four pips and the three gaps between them: 150.
  EXPECT_NEAR(r.width, 4 * 30 + 3 * 10, 1e-3f);
  EXPECT_NEAR(r.height, 30, 1e-3f);
}
