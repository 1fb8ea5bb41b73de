// The progression screens drawn as a player sees them, on the window shapes the game meets:
// a desktop (16:9), a phone (19.5:9) and a tablet (4:3). Every control and label lies on the
// screen, no two controls overlap, and the drawn frames are kept for review.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include <glm/common.hpp>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Shooter::FrenchIsChosen;

struct Shape {
  const char* name;
  int width, height;
};

constexpr Shape SHAPES[] = {{"16x9", 1280, 720}, {"19.5x9", 1560, 720}, {"4x3", 960, 720}};

// A window of the test's shape, made before the scene so that the scene draws into it.
struct WithDevice : ::testing::WithParamInterface<Shape> {
  WithDevice() {
    Engine::GraphicsDeviceOptions options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    device = Engine::GraphicsDevice::Create(options);
  }
  std::unique_ptr<Engine::GraphicsDevice> device;
};

class ProgressionScreensLook : public WithDevice, public ProgressionFixture {
 protected:
  // Frames are drawn only when kept: drawing each one would take minutes.
  ProgressionScreensLook() { Drawing(false); }
  void Drawing(bool on) { scene.GetSystem<Engine::RenderSystem>()->drawing = on; }
  Engine::GraphicsDevice& Device() { return *device; }

  std::vector<uint8_t> Draw() {
    Drawing(true);
    Device().BeginFrame();
    scene.Frame(FRAME_TIME);
    Drawing(false);
    std::vector<uint8_t> pixels = Device().ReadPixels();
    Device().Present();
    return pixels;
  }

  // Every label and control shown lies on the screen, every label's text fits its box, and no
  // two controls overlap. Canvas world units are screen pixels.
  void ExpectLaidOut(const std::string& what) {
    SCOPED_TRACE(what);
    const glm::vec2 screen(GetParam().width, GetParam().height);
    std::vector<Engine::UI::Canvas*> canvases;
    Engine::UI::Canvas::SetScreenSize(glm::ivec2(screen));
    Engine::UI::Canvas::SortedCanvases(canvases, &scene);
    std::vector<std::pair<std::string, Rect>> controls;
    for (Engine::UI::Canvas* canvas : canvases) {
      canvas->UpdateLayout();
      std::vector<Engine::UI::Graphic*> graphics;
      canvas->GetGameObject().GetComponentsInChildren(graphics);
      for (Engine::UI::Graphic* g : graphics) {
        const Rect r = WorldRect(g->GetRectTransform());
        auto* text = dynamic_cast<Engine::UI::Text*>(g);
        const bool shown = g->IsActiveAndEnabled() && Engine::UI::CanvasGroup::InheritedAlpha(g->GetGameObject()) * g->GetColor().a > 0.01f;
        if (!shown || (text && text->GetText().empty()) || g->GetGameObject().Name() == "Background" || g->GetGameObject().Name() == "Dim")
          continue;
        EXPECT_TRUE(r.min.x >= -1 && r.min.y >= -1 && r.max.x <= screen.x + 1 && r.max.y <= screen.y + 1)
            << g->GetGameObject().Name() << " of " << canvas->GetGameObject().Name() << " leaves the screen: (" << r.min.x << ", "
            << r.min.y << ") to (" << r.max.x << ", " << r.max.y << ")";
        if (text) {
          text->ForceMeshUpdate(canvas->ScaleFactor());
          const glm::vec2 box = text->GetRectTransform().GetRect().Size();
          EXPECT_LE(text->TextSize().x, box.x + 0.5f) << "'" << text->GetText() << "' is wider than its box";
          EXPECT_LE(text->TextSize().y, box.y + 0.5f) << "'" << text->GetText() << "' is taller than its box";
        }
        if (auto* control = g->GetGameObject().GetComponent<Engine::UI::Selectable>(); control && control->IsInteractable())
          controls.emplace_back(g->GetGameObject().Name(), r);
      }
    }
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Rect& a = controls[i].second;
        const Rect& b = controls[j].second;
        const bool apart = a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
        EXPECT_TRUE(apart) << controls[i].first << " and " << controls[j].first << " overlap";
      }
  }

  struct Rect {
    glm::vec2 min, max;
  };
  static Rect WorldRect(const Engine::UI::RectTransform& rt) {
    glm::vec3 corners[4];
    rt.GetWorldCorners(corners);
    Rect r{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& c : corners) {
      r.min = glm::min(r.min, glm::vec2(c));
      r.max = glm::max(r.max, glm::vec2(c));
    }
    return r;
  }

  // In both languages: the look is kept in English.
  void Check(const std::string& name, const std::function<void()>& show) {
    for (auto language : {Vorlaine::Core::Language::FRANCAIS, Vorlaine::Core::Language::ENGLISH}) {
      save().CurrentLanguage = language;
      show();
      ExpectLaidOut(name + (language == Vorlaine::Core::Language::FRANCAIS ? " (French)" : ""));
    }
    Keep(name);
  }

  void Keep(const std::string& name) {
    const Shape& shape = GetParam();
    const std::filesystem::path dir = std::filesystem::path(SCREENS_DIR);
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> pixels = Draw();
    EXPECT_TRUE(Engine::WritePng((dir / (name + "_" + shape.name + ".png")).string(), shape.width, shape.height, pixels.data()));
  }
};

TEST_P(ProgressionScreensLook, ResultAfterAWinAndALoss) {
  // The fifth boss beaten: the Legend's unlock shows too.
  Check("result_win", [this] {
    save().BossDone = {true, true, false, true, true, false};
    save().SkinAvailable = {0, 2};
    EndRun(true, 2, 15, 1);
    Step(REVEAL);
  });
  Check("result_loss", [this] {
    EndRun(false, 1, 7, 3);
    Step(REVEAL);
  });
}

// Ship 0 and 3 owned, 1 affordable (1500 of 2000 coins), 2 and 4 too dear, the Legend locked
// behind two bosses of five.
void ShowSelection(Vorlaine::Core::Data& record) {
  record.Currency = 2000;
  record.SkinAvailable = {0, 3};
  record.Rank = {16, 0, 0, 20, 0, 0};
  record.BossDone = {true, false, false, true, false, false};
}

TEST_P(ProgressionScreensLook, SelectionWithOwnedAffordableAndLockedShips) {
  ShowSelection(save());
  // Each of the three ships highlighted in turn: the first, the Drifter, the Mole.
  const char* names[] = {"selection_owned", "selection_affordable", "selection_locked"};
  for (int ship = 0; ship < 3; ++ship)
    Check(names[ship], [this, ship] {
      game().Menu();
      game().InCharacterSelection();
      Step(0.1f);
      for (int i = 0; i < ship; ++i) Press(SDL_SCANCODE_RIGHT);
      Step(0.5f);
    });
}

TEST_P(ProgressionScreensLook, SkillShop) {
  save().Currency = 900;
  save().SkillLevels = {3, 5, 0, 1, 0, 2, 0, 0, 4, 0, 0, 1};
  Check("shop", [this] {
    game().Menu();
    game().InSkillSelection();
    Step(0.5f);
  });
}

TEST_P(ProgressionScreensLook, AchievementsListAndNotice) {
  for (const char* id : {"OVERHEAT", "BOSS_1_DEFEATED", "FAST_1", "UNLOCK_3"}) book().Unlock(id);
  for (int page = 0; page < 4; ++page)
    Check("achievements_" + std::to_string(page + 1), [this, page] {
      achievementList().Close();
      game().Menu();
      game().InCharacterSelection();
      achievementList().Open(selection().GetGameObject().GetComponent<Engine::UI::CanvasGroup>());
      for (int i = 0; i < page; ++i) achievementList().NextPage();
      Step(0.5f);
    });
  achievementList().Close();
  Check("notice", [this] {
    book().Unlock(FrenchIsChosen() ? "FAST_5" : "UNLOCK_4");
    Step(0.6f);
  });
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ProgressionScreensLook, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
