/*
 * Checks how a canvas scales to the screen, how canvas groups pass alpha, interaction and ray
 * blocking to what lies below them, and how sort order decides which canvas is on top. The fixture
 * supplies a canvas and an event system, and its helpers create elements by position and size and
 * convert points for raycasts. Tests change a property and ask again straight away, so they also
 * show that the answers follow the current state. The screen size is static on Canvas, shared by
 * all canvases and not owned by one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Engine;
using namespace Engine::UI;

// Adds nothing to the fixture; it gives these tests their own suite name.
class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, ScaleFactorFollowsTheScreenFromTheReference) {
  struct Case {
    glm::ivec2 screen;
    ScreenMatchMode mode;
    float match;
    float scale;
  };
  // The reference is 1920 x 1080, so a 1920 x 540 screen has a width ratio of 1 and a height ratio
  // of 0.5. Match 0 takes the width and match 1 the height. In between the blend is geometric: at
  // 0.5 it is sqrt(1 * 0.5), about 0.707, not the average 0.75. Expand takes the smaller ratio and
  // Shrink the larger.
  const Case cases[] = {
      {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
      {{3840, 2160}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2},
      {{1280, 720}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2.0f / 3.0f},
      {{1920, 540}, ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {{1920, 540}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
      {{1920, 540}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(0.5f)},
      {{1920, 540}, ScreenMatchMode::Expand, 0.5f, 0.5f},
      {{1920, 540}, ScreenMatchMode::Shrink, 0.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    Canvas::SetScreenSize(c.screen);
    canvas->SetMatchMode(c.mode);
    canvas->SetMatchWidthOrHeight(c.match);
    // The layout is recalculated after all three inputs are set, so the scale and rectangle below
    // belong to this case and not the previous one.
    canvas->UpdateLayout();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
    const Rect rect = canvasObject->GetComponent<RectTransform>()->GetRect();
    // The rectangle is in canvas units, the screen size divided by the scale: 1280 / (2/3) = 1920.
    EXPECT_NEAR(rect.width, c.screen.x / c.scale, 1e-2f);
    EXPECT_NEAR(rect.height, c.screen.y / c.scale, 1e-2f);
    // The canvas covers the screen exactly.
    EXPECT_NEAR(canvasObject->GetTransform().Position().x, c.screen.x * 0.5f, 1e-3f);
  }
  // In this mode the factor is taken as given, whatever the screen size left behind by the last
  // case.
  canvas->SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  canvas->SetConstantScaleFactor(1.5f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheTree) {
  GameObject& outer = Element("Outer", {0, 0}, {100, 100});
  GameObject& inner = Element("Inner", {0, 0}, {100, 100}, &outer);
  GameObject& leaf = Element("Leaf", {0, 0}, {10, 10}, &inner);
  auto& outerGroup = outer.AddComponent<CanvasGroup>();
  auto& innerGroup = inner.AddComponent<CanvasGroup>();
  outerGroup.SetAlpha(0.5f);
  innerGroup.SetAlpha(0.4f);
  // The leaf has no group of its own and gets the product of those above it, 0.5 * 0.4 = 0.2. For
  // an object with a group, that group's own alpha is included.
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(outer), 0.5f);

  innerGroup.SetIgnoreParentGroups(true);
  // Ignoring parents cuts the chain at the inner group, so its 0.4 stands alone.
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.4f);

  innerGroup.SetIgnoreParentGroups(false);
  innerGroup.SetEnabled(false);
  // A disabled group drops out of the product but does not cut the chain, so the outer 0.5 still
  // reaches the leaf.
  EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(leaf), 0.5f);
}

TEST_F(CanvasTest, GroupsSwitchOffInteractionAndRaysBelowThem) {
  GameObject& panel = Element("Panel", {0, 0}, {400, 400});
  auto& group = panel.AddComponent<CanvasGroup>();
  GameObject& buttonObject = Element("Button", {0, 0}, {100, 50}, &panel);
  buttonObject.AddComponent<Image>();
  auto& button = buttonObject.AddComponent<Button>();
  // This element also covers the centre, so a ray that the panel lets through has something to
  // hit.
  GameObject& below = Element("Below", {0, 0}, {600, 600});
  below.GetTransform().SetAsFirstSibling();  // drawn first, so under the panel
  below.AddComponent<Image>();

  EXPECT_TRUE(button.IsInteractable());
  EXPECT_EQ(events->RaycastTop(Screen({0, 0})), &buttonObject);

  group.SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(button.CurrentSelectionState(), SelectionState::Disabled);

  group.SetBlocksRaycasts(false);
  // With blocking off, the ray skips the button, although the button has an image, and finds the
  // element underneath.
  EXPECT_EQ(events->RaycastTop(Screen({0, 0})), &below);
}

TEST_F(CanvasTest, HigherSortOrderIsOnTopAndDrawnLater) {
  GameObject& lowImage = Element("Low", {0, 0}, {100, 100});
  lowImage.AddComponent<Image>();
  GameObject& overlayObject = scene.CreateObject("Overlay");
  auto& overlay = overlayObject.AddComponent<Canvas>();
  GameObject& highImage = scene.CreateObject("High", &overlayObject.GetTransform());
  highImage.AddComponent<Image>();

  // Both images cover the centre of the screen, so the sort order of their canvases decides which
  // one the ray reports.
  overlay.SetSortOrder(5);
  EXPECT_EQ(events->RaycastTop(Screen({0, 0})), &highImage);
  std::vector<Canvas*> order;
  Canvas::SortedCanvases(order, &scene);
  ASSERT_EQ(order.size(), 2u);
  // The list runs from lowest to highest order, so the canvas drawn last and seen on top is at the
  // back.
  EXPECT_EQ(order.back(), &overlay);

  overlay.SetSortOrder(-5);
  EXPECT_EQ(events->RaycastTop(Screen({0, 0})), &lowImage);
  Canvas::SortedCanvases(order, &scene);
  // The vector still held the first result when it was passed in again. Finding the overlay at the
  // front shows that the new order was not merely appended.
  EXPECT_EQ(order.front(), &overlay);
}
