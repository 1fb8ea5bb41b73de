#pragma once
// A scene with one canvas on a 1920x1080 screen (one canvas unit per pixel, the canvas's
// centre at the screen's centre) and an event system, plus builders for UI elements.
#include <gtest/gtest.h>

#include <string>

#include "support/SceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

inline void ExpectRect(const Engine::UI::Rect& actual, const Engine::UI::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class UiFixture : public SceneFixture {
 protected:
  static constexpr glm::vec2 SCREEN{1920, 1080};

  UiFixture() {
    Engine::UI::Canvas::SetScreenSize(glm::ivec2(SCREEN));
    canvasObject = &scene.CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<Engine::UI::Canvas>();
    events = &scene.CreateObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
    canvas->UpdateLayout();
  }

  // An element centred `position` away from its parent's centre.
  Engine::GameObject& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                              Engine::GameObject* parent = nullptr) {
    Engine::GameObject& o = scene.CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
    auto& rt = Engine::UI::RequireRectTransform(o);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return o;
  }

  // Screen point of a canvas point given from the canvas's centre.
  static glm::vec2 Screen(glm::vec2 fromCentre) { return SCREEN * 0.5f + fromCentre; }

  Engine::GameObject* canvasObject = nullptr;
  Engine::UI::Canvas* canvas = nullptr;
  Engine::UI::EventSystem* events = nullptr;
};
