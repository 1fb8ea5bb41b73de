#include "game/content/Screens.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenBuilders.h"
#include "game/content/UiKit.h"
#include "game/core/InterfaceManager.h"
#include "game/core/TimeManager.h"
#include "game/shooter/ui/OverwhelmUI.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using UiKit::Canvas;
using UiKit::Rect;

constexpr glm::vec2 GAUGE_SIZE{460, 22};
constexpr float GAUGE_FROM_TOP = 64;

// The gauge rests at the top of the screen and comes to the middle for its explanation.
void AddOverwhelmGauge(Engine::Scene& scene, GameObject& canvas) {
  const glm::vec2 top{0.5f, 1};
  const glm::vec2 restPosition{0, -GAUGE_FROM_TOP};
  RectTransform& rest = Rect(scene, canvas, "GaugeRest", top, restPosition, GAUGE_SIZE);
  RectTransform& middle = Rect(scene, canvas, "GaugeExplained", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE);

  RectTransform& widget = Rect(scene, canvas, "OverwhelmGauge", top, restPosition, GAUGE_SIZE);
  GameObject& gauge = widget.GetGameObject();
  gauge.SetActive(false);

  RectTransform& track = Rect(scene, gauge, "Track", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE);
  auto& trackImage = track.GetGameObject().AddComponent<Engine::UI::Image>();
  trackImage.SetSprite(Engine::Sprite::Capsule({1, 0.05f}).Outlined(0.004f));
  trackImage.SetColor(Engine::Color(1, 1, 1, 0.35f));
  trackImage.SetRaycastTarget(false);

  RectTransform& fill = Rect(scene, gauge, "Fill", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE - glm::vec2(8, 8));
  auto& bar = fill.GetGameObject().AddComponent<Engine::UI::Image>();
  bar.SetSprite(Engine::Sprite::Capsule({1, 0.05f}));
  bar.SetType(Engine::UI::ImageType::Filled);
  bar.SetFillMethod(Engine::UI::ImageFillMethod::Horizontal);
  bar.SetRaycastTarget(false);

  RectTransform& label = Rect(scene, gauge, "Label", {0.5f, 0.5f}, {0, -34}, {300, 40});
  auto& text = label.GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFontSize(28);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  text.SetRaycastTarget(false);

  auto& ui = gauge.AddComponent<Shooter::UI::OverwhelmUI>();
  ui.m_OverwhelmFilledImage = bar;
  ui.m_Text = text;
  ui.m_DigitFontAsset = Engine::UI::Font::Digit();
  ui.m_WordingFontAsset = Engine::UI::Font::Wording();
  ui.m_DefaultPlace = rest.GetGameObject().GetTransform();
  ui.m_PlaceToReach = middle.GetGameObject().GetTransform();
  gauge.SetActive(true);
}

// The run clock in the top left corner.
void AddClock(Engine::Scene& scene, GameObject& canvas) {
  RectTransform& rt = Rect(scene, canvas, "Clock", {0, 1}, {150, -64}, {220, 48});
  auto& text = rt.GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFont(Engine::UI::Font::Digit());
  text.SetFontSize(34);
  text.SetColor(Engine::Color(1, 1, 1, 0.8f));
  text.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  text.SetRaycastTarget(false);
  text.SetText("0:00");
  if (Core::TimeManager::Instance) Core::TimeManager::Instance->m_ChronoText = text;
}

}  // namespace

void AddScreens(Engine::Scene& scene, GameObject& managers, GameObject& controls, const Localization::TextTable& texts) {
  auto& ui = managers.AddComponent<Core::InterfaceManager>();
  GameObject& menu = Canvas(scene, "CNV_Menu", 10);
  AddMenuScreen(scene, menu, texts);
  ui.m_CNV_Menu = menu;
  GameObject& inGame = Canvas(scene, "CNV_InGame", 0);
  // The HUD keeps the blend of the screen's width and height it was laid out on.
  inGame.GetComponent<Engine::UI::Canvas>()->SetMatchWidthOrHeight(0.5f);
  AddOverwhelmGauge(scene, inGame);
  AddClock(scene, inGame);
  ui.m_CNV_InGame = inGame;
  GameObject& credits = Canvas(scene, "CNV_Credits", 10);
  AddCreditsScreen(scene, credits, texts);
  ui.m_CNV_Credits = credits;
  GameObject& settings = Canvas(scene, "CNV_SETTINGS", 30);
  AddSettingsScreen(scene, settings, texts);
  ui.m_CNV_SETTINGS = settings;
  ui.m_CNV_Tutorial = Canvas(scene, "CNV_Tutorial", 5);
  GameObject& pause = Canvas(scene, "CNV_Pause", 40);
  AddPauseScreen(scene, pause, texts);
  ui.m_CNV_Pause = pause;
  ui.m_CNV_Controls = controls;
  // The game begins in MENU, behind the intro; the intro opens the menu's canvas.
  controls.SetActive(false);
  GameObject& intro = Canvas(scene, "CNV_Intro", 100);
  AddIntroScreen(scene, intro, texts);
  intro.SetActive(true);
}

}  // namespace Vorlaine::Content
