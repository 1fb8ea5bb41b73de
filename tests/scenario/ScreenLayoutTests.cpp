// Every screen around play on a 16:9 screen, a 19.5:9 phone and a 4:3 tablet: controls a
// finger can hit (9 mm on a phone), nothing in the margins a notch or rounded corners hide,
// and always one selected control on the screen. A phone's screen is taken to be 65 mm high
// in landscape.
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/shooter/ui/SettingBars.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::State;

constexpr float PHONE_HEIGHT_MM = 65;
constexpr float MIN_TOUCH_MM = 9;
// On a 1080-unit-high layout: 96 units at the sides, 48 at the top and bottom.
constexpr glm::vec2 MARGIN_OF_HEIGHT{96.0f / 1080, 48.0f / 1080};

struct Shape {
  const char* name;
  glm::ivec2 pixels;
};
const Shape SHAPES[] = {{"16:9", {1920, 1080}}, {"19.5:9", {2340, 1080}}, {"4:3", {1440, 1080}}};

class ScreenLayoutTest : public MenuFixture {
 protected:
  // Checks the screen shown on `canvas` at every shape; with `images`, its pictures too (a
  // screen without a full-screen backdrop: the HUD).
  void CheckScreen(const char* canvas, bool images = false) {
    for (const Shape& shape : SHAPES) {
      SetScreen(shape.pixels);
      Play(2);
      const float height = static_cast<float>(shape.pixels.y);
      const float mmPerPixel = PHONE_HEIGHT_MM / height;
      const glm::vec2 margin = MARGIN_OF_HEIGHT * height;
      const Engine::UI::Rect safe{margin.x - 0.5f, margin.y - 0.5f, shape.pixels.x - 2 * margin.x + 1,
                                  shape.pixels.y - 2 * margin.y + 1};
      const std::string where = std::string(canvas) + " at " + shape.name;

      std::vector<Engine::GameObject*> targets;
      std::vector<Engine::UI::Selectable*> selectables;
      Object(canvas).GetComponentsInChildren(selectables);
      for (auto* s : selectables) targets.push_back(&s->GetGameObject());
      std::vector<Vorlaine::Shooter::SettingArrow*> arrows;
      Object(canvas).GetComponentsInChildren(arrows);
      for (auto* a : arrows) targets.push_back(&a->GetGameObject());
      for (Engine::GameObject* t : targets) {
        const Engine::UI::Rect r = ScreenRect(*t);
        EXPECT_GE(std::min(r.width, r.height) * mmPerPixel, MIN_TOUCH_MM) << t->Name() << " on " << where;
        EXPECT_TRUE(Inside(safe, r)) << t->Name() << " on " << where;
      }
      std::vector<Engine::UI::Text*> labels;
      Object(canvas).GetComponentsInChildren(labels);
      for (auto* label : labels) {
        if (label->GetText().empty() || label->GetGameObject().GetTransform().Parent()->GetGameObject().Name() == "Roll")
          continue;  // the credits roll through the whole screen
        EXPECT_TRUE(Inside(safe, Ink(*label))) << label->GetText() << " on " << where;
      }
      std::vector<Engine::UI::Image*> pictures;
      if (images) Object(canvas).GetComponentsInChildren(pictures);
      for (auto* picture : pictures)
        EXPECT_TRUE(Inside(safe, ScreenRect(picture->GetGameObject()))) << picture->GetGameObject().Name() << " on " << where;
      if (!targets.empty()) {
        Engine::GameObject* selected = events().CurrentSelectedGameObject();
        ASSERT_NE(selected, nullptr) << where;
        EXPECT_TRUE(selected->ActiveInHierarchy()) << where;
        EXPECT_TRUE(Inside(safe, ScreenRect(*selected))) << where;
      }
    }
    SetScreen({1920, 1080});
  }
  // Where a label's glyphs are drawn on the screen (a caption may be wider than its box).
  static Engine::UI::Rect Ink(Engine::UI::Text& label) {
    ScreenRect(label.GetGameObject());  // lays the canvas out
    label.ForceMeshUpdate(1);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const Engine::UI::TextQuad& q : label.Quads())
      for (const glm::vec2 corner : {q.min, q.max}) {
        const glm::vec2 p(label.GetTransform().TransformPoint({corner, 0}));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  static bool Inside(const Engine::UI::Rect& outer, const Engine::UI::Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.width <= outer.x + outer.width && r.y + r.height <= outer.y + outer.height;
  }
};

TEST_F(ScreenLayoutTest, EveryScreenFitsEveryShape) {
  CheckScreen("CNV_Intro");
  ReachMenu();
  CheckScreen("CNV_Menu");
  game().Settings();
  PlaySeconds(0.5f);
  CheckScreen("CNV_SETTINGS");
  game().Menu();
  game().Credits();
  PlaySeconds(0.5f);
  CheckScreen("CNV_Credits");
  game().Menu();
  game().Tutorial();
  PlaySeconds(3.5f);
  CheckScreen("CNV_Tutorial");
  StartRun(0);
  PlaySeconds(3);  // the gauges have popped in, the first wave is on
  CheckScreen("CNV_InGame", true);
  Press(SDL_SCANCODE_ESCAPE);
  PlaySeconds(0.7f);
  CheckScreen("CNV_Pause");
}

// The system pointer is shown wherever the player points at buttons; in play it belongs to
// the aim.
TEST_F(ScreenLayoutTest, ThePointerShowsOnEveryScreenButPlay) {
  const struct {
    std::function<void()> enter;
    State state;
  } steps[] = {
      {[this] { StartRun(0); }, State::INGAME},     {[this] { Press(SDL_SCANCODE_ESCAPE); }, State::PAUSE},
      {[this] { Press(SDL_SCANCODE_RETURN); }, State::INGAME}, {[this] { game().Lose(); }, State::RESULT},
      {[this] { game().Menu(); }, State::MENU},      {[this] { game().Settings(); }, State::SETTINGS},
      {[this] { game().Credits(); }, State::CREDITS}, {[this] { game().InSkillSelection(); }, State::SKILL_SELECTION},
      {[this] { game().InCharacterSelection(); }, State::CHARACTER_SELECTION}, {[this] { game().Tutorial(); }, State::TUTORIAL},
  };
  ReachMenu();
  for (const auto& step : steps) {
    Engine::Cursor::SetVisible(false);  // as the aim hides it in play
    step.enter();
    PlaySeconds(0.5f);
    ASSERT_EQ(game().CurrentState, step.state);
    const bool play = step.state == State::INGAME || step.state == State::TUTORIAL;
    EXPECT_EQ(Engine::Cursor::Visible(), !play) << Vorlaine::Core::ToString(step.state);
  }
  Engine::Cursor::SetVisible(true);
}

}  // namespace
