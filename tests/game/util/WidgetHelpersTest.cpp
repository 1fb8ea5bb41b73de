/*
 * Exercises three UI helper components in a running scene: a scale tween, an invisible pointer
 * target and a layout rebuilder. The fixture sets up a tween manager and a 1920 by 1080 canvas,
 * and the tests hang their elements below it. They then advance time or frames and read the
 * resulting transforms or ray hits, not the components' inner state.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/util/AutoLayoutRebuilder.h"
#include "game/util/NonDrawingGraphic.h"
#include "game/util/TweenAppear.h"
#include "support/SceneFixture.h"

using namespace Engine;

class WidgetHelpersTest : public SceneFixture {
 protected:
  void SetUp() override {
    scene.AddSystem<TweenManager>();
    StepFrames(1);  // makes the scene the active one
    UI::Canvas::SetScreenSize({1920, 1080});
    canvasObject = &scene.CreateObject("Canvas");
    canvasObject->AddComponent<UI::Canvas>();
  }
  GameObject& Element(const char* name, glm::vec2 size, GameObject* parent = nullptr) {
    // Without a parent the element goes under the canvas, so SetUp must have made that first.
    GameObject& o = scene.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
    UI::RequireRectTransform(o).SetSizeDelta(size);
    return o;
  }
  GameObject* canvasObject = nullptr;
};

TEST_F(WidgetHelpersTest, TweenAppearPopsFromTheStartScaleAfterItsDelayEveryTimeItIsEnabled) {
  GameObject& o = Element("Pip", {50, 50});
  // Kept inactive while it is configured, so that the enabling below already sees the scale,
  // duration and delay.
  o.SetActive(false);
  auto& appear = o.AddComponent<Vorlaine::TweenAppear>();
  appear.startScale = {0, 0, 0};
  appear.SetDuration(0.4f);
  appear.SetDelay(0.5f);
  o.SetActive(true);
  EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(0));
  Step(0.45f);
  EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(0)) << "still waiting out the delay";
  // Now 0.75 s in: 0.25 s into the 0.4 s pop that began at 0.5 s.
  Step(0.3f);
  const float midway = o.GetTransform().LocalScale().x;
  EXPECT_GT(midway, 0.3f);
  // 1.05 s in, past the end at 0.9 s.
  Step(0.3f);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1);

  // Re-enabled half way through a pop: it starts over from the start scale.
  o.SetActive(false);
  o.SetActive(true);
  // 0.5 s of delay and 0.2 s of pop, so the scale is between its ends when the object is disabled.
  Step(0.7f);
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(o.GetTransform().LocalScale(), glm::vec3(0));
  Step(1.0f);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1);
}

TEST_F(WidgetHelpersTest, AnInvisibleTargetStillTakesPointerRays) {
  GameObject& zone = Element("TouchZone", {400, 400});
  zone.AddComponent<Parlwick::Widgets::NonDrawingGraphic>();
  auto& events = scene.CreateObject("EventSystem").AddComponent<UI::EventSystem>();
  EXPECT_EQ(events.RaycastTop({960, 540}), &zone);
  // The zone is 400 wide around x = 960 and ends at 1160; 1260 misses it.
  EXPECT_EQ(events.RaycastTop({960 + 300, 540}), nullptr);
}

TEST_F(WidgetHelpersTest, AutoLayoutRebuilderLaysOutItsElementEveryFrameAndOnRequest) {
  GameObject& row = Element("Row", {300, 50});
  auto& group = row.AddComponent<UI::HorizontalLayoutGroup>();
  // The children keep their own sizes, so B's place depends only on A's width.
  group.SetChildControlSize(false, false);
  group.SetChildForceExpand(false, false);
  GameObject& a = Element("A", {40, 40}, &row);
  GameObject& b = Element("B", {40, 40}, &row);
  auto& rebuilder = row.AddComponent<Parlwick::Widgets::AutoLayoutRebuilder>();
  StepFrames(1);
  // The row's left edge is at -150; A's width of 40 and half of B's put B's centre at -90.
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, -150 + 40 + 20);

  a.GetComponent<UI::RectTransform>()->SetSizeDelta({100, 40});
  StepFrames(1);
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, -150 + 100 + 20);

  rebuilder.SetEnabled(false);
  a.GetComponent<UI::RectTransform>()->SetSizeDelta({60, 40});
  StepFrames(1);
  // A is 60 wide now, yet B stays at -30, where the width of 100 had put it.
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, -150 + 100 + 20) << "disabled, it no longer rebuilds";
  // An explicit request works even while the component is disabled, and moves B to -70.
  rebuilder.RebuildLayout();
  StepFrames(1);
  EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().x, -150 + 60 + 20);
}
