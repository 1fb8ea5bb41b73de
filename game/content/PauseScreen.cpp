/*
 * Builds the pause panel on an existing canvas: a dimming backdrop, and inside its safe area a
 * title and two buttons. The CanvasPause component sits on the canvas, holds the backdrop's
 * CanvasGroup, and is what both button clicks call.
 */
#include "game/content/ScreenBuilders.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/shooter/ui/ButtonSelection.h"
#include "game/shooter/ui/CanvasPause.h"
#include "game/shooter/ui/KeepSelection.h"

namespace Vorlaine::Content {

using namespace UiKit;

void AddPauseScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts) {
  Engine::GameObject& backdrop = Backdrop(scene, canvas, Engine::Color(0, 0, 0, 0.6f));
  Engine::GameObject& safe = SafeArea(scene, backdrop);
  auto& pause = canvas.AddComponent<Shooter::CanvasPause>();
  pause.m_Group = backdrop.AddComponent<Engine::UI::CanvasGroup>();
  LocalizedLabel(scene, safe, "Title", {0, 200}, {900, 140}, 110, texts, "pause.title").SetFont(Engine::UI::Font::Heading());

  constexpr float width = 640;
  Shooter::ButtonSelection& resume = MenuButton(scene, safe, "Resume", {0, 0}, width, texts, "pause.resume");
  OnClick(resume, pause, &Shooter::CanvasPause::Resume);
  // Both buttons are placed from the same origin, so a shift of one button height plus 16 leaves a
  // gap of 16 units under Resume.
  Shooter::ButtonSelection& menu =
      MenuButton(scene, safe, "MainMenu", {0, -BUTTON_HEIGHT - 16}, width, texts, "pause.menu");
  OnClick(menu, pause, &Shooter::CanvasPause::MainMenu);
  // Enter or a pad's south button resume at once.
  canvas.AddComponent<Shooter::KeepSelection>().m_FirstSelected = resume.GetGameObject();
}

}  // namespace Vorlaine::Content
