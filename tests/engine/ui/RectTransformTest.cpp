/*
 * Checks how anchors, pivot, size and anchored position turn into a rectangle and a local
 * position, and back again. The tests set values on elements, mostly inside a 200x100 parent, and
 * compare with positions worked out by hand. The rectangle is relative to the element's pivot, the
 * local position to the parent's pivot. Setters show their effect at once on the element itself,
 * while the tests that change a parent, the screen or a transform run the canvas layout before
 * reading.
 */
#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "engine/core/Transform.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

struct LayoutCase {
  const char* name;
  // The cases are filled in by position, so changing the order of these fields changes the meaning
  // of the table.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 localPosition;  // in a 200x100 parent with a centred pivot
  Rect rect;
};

}  // namespace

class RectTransformTest : public UiFixture {
 protected:
  // Creates a new parent on each call, so a test calls it once and keeps the reference. With its
  // centred pivot, its edges lie at x = -100 and 100 and y = -50 and 50.
  GameObject& Parent() { return Element("Parent", {0, 0}, {200, 100}); }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElementInItsParent) {
  // For the top-right case the anchor point is (100, 50), and adding (-10, -10) gives (90, 40).
  // The pivot is the element's own top-right corner, so its rectangle starts at (-30, -30). For
  // the margin case the anchors span 200x100, and the size delta of (-20, -10) leaves 180x90.
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {10, 20}, {-25, -15, 50, 30}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 10}, {-95, -45}, {0, 0, 20, 10}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {-90, -45, 180, 90}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 30}, {90, 40}, {-30, -30, 30, 30}},
      {"band across, pivot on top", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 0}, {0, 40}, {0, 0}, {-100, -40, 200, 40}},
      {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {40, 20}, {0, 0}, {-10, -15, 40, 20}},
      {"stretched right half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, -50}, {0, 0, 100, 100}},
  };
  GameObject& parent = Parent();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = Element(c.name, {0, 0}, {0, 0}, &parent);
    RectTransform& rt = *o.GetComponent<RectTransform>();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);
    // Read straight after the setters, with no layout run in between.
    ExpectRect(rt.GetRect(), c.rect);
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, c.localPosition.x, 1e-4f);
    EXPECT_NEAR(o.GetTransform().LocalPosition().y, c.localPosition.y, 1e-4f);
  }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
  GameObject& parent = Parent();
  GameObject& child = Element("Child", {0, 0}, {0, 0}, &parent);
  RectTransform& rt = *child.GetComponent<RectTransform>();
  rt.SetAnchors({1, 0}, {1, 0});
  rt.SetPivot({1, 0});
  rt.SetSizeDelta({10, 10});
  // The child hangs on the parent's bottom-right corner, at x = 100.
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 100);

  parent.GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  canvas->UpdateLayout();
  // Half of the new width of 400. The height did not change, so y stays at -50.
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 200);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, -50);
}

TEST_F(RectTransformTest, WorldCornersAndScaleFollowTheCanvasScale) {
  Canvas::SetScreenSize({3840, 2160});
  canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  GameObject& o = Element("Corner", {0, 0}, {100, 50});
  RectTransform& rt = *o.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({10, 10});
  glm::vec3 corners[4];
  rt.GetWorldCorners(corners);
  // Corners run from bottom-left to top-left, top-right and bottom-right. With a scale of 2 the
  // offset of 10 becomes 20, and the 100x50 size becomes 200x100, ending at (220, 120).
  const glm::vec2 expected[4] = {{20, 20}, {20, 120}, {220, 120}, {220, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << "corner " << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << "corner " << i;
  }
  EXPECT_FLOAT_EQ(rt.LossyScale().x, 2);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElement) {
  // Tweens move transforms; the layout must keep that move rather than snap back.
  GameObject& parent = Parent();
  GameObject& o = Element("Moved", {0, 0}, {20, 10}, &parent);
  RectTransform& rt = *o.GetComponent<RectTransform>();
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetAnchoredPosition({5, 5});
  o.GetTransform().SetLocalPosition({-85, -45, 0});
  canvas->UpdateLayout();
  // Anchored at the parent's corner (-100, -50), the new local position (-85, -45) reads back as
  // (15, 5). Had the layout put the old position back, x would be 5 and the transform at -95.
  EXPECT_FLOAT_EQ(rt.AnchoredPosition().x, 15);
  EXPECT_FLOAT_EQ(rt.AnchoredPosition().y, 5);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, -85);
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsKeepTheAnchors) {
  GameObject& parent = Parent();
  GameObject& o = Element("Panel", {0, 0}, {0, 0}, &parent);
  RectTransform& rt = *o.GetComponent<RectTransform>();
  rt.Stretch();
  rt.SetOffsetMin({10, 5});
  rt.SetOffsetMax({-30, -15});
  // The left edge is -100 + 10 = -90 and the right one 100 - 30 = 70, so the width is 160 and the
  // centre -10. In y the edges are -45 and 35, with the centre at -5.
  ExpectRect(rt.GetRect(), {-80, -40, 160, 80});
  EXPECT_NEAR(o.GetTransform().LocalPosition().x, -10, 1e-4f);
  EXPECT_NEAR(o.GetTransform().LocalPosition().y, -5, 1e-4f);

  rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
  EXPECT_FLOAT_EQ(rt.GetRect().width, 50);
  // The anchors still span the parent's 200, so a width of 50 is stored as 50 - 200 = -150.
  EXPECT_FLOAT_EQ(rt.SizeDelta().x, -150);
  EXPECT_EQ(rt.AnchorMax(), glm::vec2(1, 1));
}
