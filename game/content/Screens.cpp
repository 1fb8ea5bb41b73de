#include "game/content/Screens.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/InterfaceManager.h"
#include "game/core/TimeManager.h"
#include "game/shooter/ui/CanvasPause.h"
#include "game/shooter/ui/OverwhelmUI.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

constexpr glm::vec2 GAUGE_SIZE{460, 22};
constexpr float GAUGE_FROM_TOP = 64;

// Canvases sit at the root of the scene: each places itself on the screen.
GameObject& Canvas(Engine::Scene& scene, const char* name, int sortOrder) {
  GameObject& o = scene.CreateObject(name);
  o.SetActive(false);
  o.AddComponent<Engine::UI::Canvas>().SetSortOrder(sortOrder);
  return o;
}

RectTransform& Rect(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
  GameObject& o = scene.CreateObject(name, &parent.GetTransform());
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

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

Engine::UI::Text& Label(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                        float fontSize, const char* words) {
  RectTransform& rt = Rect(scene, parent, name, {0.5f, 0.5f}, position, size);
  auto& text = rt.GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  text.SetRaycastTarget(false);
  text.SetText(words);
  return text;
}

// Selects the resume button whenever the pause screen shows, so Enter, Space or a pad's
// south button resume at once.
class SelectOnShow : public Engine::Component {
 public:
  explicit SelectOnShow(GameObject& target) : m_Target(target) {}
  void OnEnable() override {
    if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(m_Target.Get());
  }

 private:
  Engine::Ref<GameObject> m_Target;
};

// The pause screen: the frozen arena dimmed behind a title and a resume button. The main
// menu button joins it with the menus.
void AddPauseScreen(Engine::Scene& scene, GameObject& canvas) {
  RectTransform& panel = Rect(scene, canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
  GameObject& root = panel.GetGameObject();
  auto& group = root.AddComponent<Engine::UI::CanvasGroup>();
  auto& dim = root.AddComponent<Engine::UI::Image>();
  dim.SetColor(Engine::Color(0, 0, 0, 0.6f));
  Label(scene, root, "Title", {0, 120}, {800, 120}, 96, "PAUSE");

  RectTransform& buttonRect = Rect(scene, root, "Resume", {0.5f, 0.5f}, {0, -60}, {360, 96});
  GameObject& buttonObject = buttonRect.GetGameObject();
  auto& face = buttonObject.AddComponent<Engine::UI::Image>();
  face.SetSprite(Engine::Sprite::Box({1, 0.27f}, 0.12f));
  auto& button = buttonObject.AddComponent<Engine::UI::Button>();
  button.SetTargetGraphic(&face);
  Label(scene, buttonObject, "Label", {0, 0}, {360, 96}, 44, "RESUME").SetColor(Engine::Color(0.05f, 0.05f, 0.1f, 1));

  auto& pause = root.AddComponent<Shooter::CanvasPause>();
  pause.m_Group = group;
  Engine::Ref<Shooter::CanvasPause> target(pause);
  button.OnClick.Subscribe([target] {
    if (Shooter::CanvasPause* p = target.Get()) p->Resume();
  });
  root.AddComponent<SelectOnShow>(buttonObject);
}

}  // namespace

void AddScreens(Engine::Scene& scene, GameObject& managers, GameObject& controls) {
  auto& ui = managers.AddComponent<Core::InterfaceManager>();
  ui.m_CNV_Menu = Canvas(scene, "CNV_Menu", 10);
  GameObject& inGame = Canvas(scene, "CNV_InGame", 0);
  AddOverwhelmGauge(scene, inGame);
  AddClock(scene, inGame);
  ui.m_CNV_InGame = inGame;
  ui.m_CNV_Credits = Canvas(scene, "CNV_Credits", 10);
  ui.m_CNV_SETTINGS = Canvas(scene, "CNV_SETTINGS", 30);
  ui.m_CNV_Tutorial = Canvas(scene, "CNV_Tutorial", 5);
  GameObject& pause = Canvas(scene, "CNV_Pause", 40);
  AddPauseScreen(scene, pause);
  ui.m_CNV_Pause = pause;
  ui.m_CNV_Controls = controls;
  // The game begins in MENU.
  controls.SetActive(false);
  ui.m_CNV_Menu->SetActive(true);
}

}  // namespace Vorlaine::Content
