/*
 * Builds the display shown during a run and wires it to the components that update it. Each helper
 * lays out one group with rects and images, then stores references to them in a UI component's
 * fields. Lives and dashes receive an object template for one pip instead of ready pips. Places
 * are measured from the screen edges through the safe margin, and the same constants size
 * neighbouring groups, so changing one can shift another.
 */
#include "game/content/ScreenBuilders.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/core/TimeManager.h"
#include "game/shooter/ui/CanvasInGame.h"
#include "game/shooter/ui/DashUI.h"
#include "game/shooter/ui/DashUIBehaviour.h"
#include "game/shooter/ui/LifeUIContainer.h"
#include "game/shooter/ui/OverwhelmUI.h"
#include "game/shooter/ui/WaveText.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using namespace UiKit;

// Everything stands inside the safe margins, in three groups along the top: the lives and
// dashes on the left, the overwhelm gauge in the middle, the wave and the clock on the right.
constexpr glm::vec2 GAUGE_SIZE{460, 22};
constexpr float GAUGE_FROM_TOP = SAFE_MARGIN.y + 16;
constexpr float PIP = 40;
constexpr float DASH_PIP = 30;
constexpr float ROW_GAP = 14;
// Six life pips of 40 with five gaps of 12 take 300 of the 320; a seventh would need 352.
constexpr glm::vec2 ROW{320, PIP};  // room for 6 pips, clear of the gauge on a 4:3 screen
constexpr glm::vec2 COUNTER{260, 56};
constexpr glm::vec2 CLOCK{260, 44};

// A row of pips from the top-left corner of the safe area, `fromTop` below its top.
RectTransform& PipRow(Engine::Scene& scene, GameObject& canvas, const char* name, float fromTop, float height) {
  // The position is that of the row's centre, measured from the top-left anchor with y pointing
  // up. Half the size is therefore added on each axis and the vertical offset is negative.
  RectTransform& row = Rect(scene, canvas, name, {0, 1}, {SAFE_MARGIN.x + ROW.x / 2, -(fromTop + height / 2)}, {ROW.x, height});
  auto& layout = row.GetGameObject().AddComponent<Engine::UI::HorizontalLayoutGroup>();
  layout.SetSpacing(12);
  // The layout only places the pips: they keep the size PipImage gave them and stay packed to the
  // left instead of being spread over the row.
  layout.SetChildControlSize(false, false);
  layout.SetChildForceExpand(false, false);
  layout.SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
  return row;
}

Engine::UI::Image& PipImage(GameObject& o, float size, const Engine::Sprite& sprite) {
  Engine::UI::RequireRectTransform(o).SetSizeDelta({size, size});
  auto& image = o.AddComponent<Engine::UI::Image>();
  image.SetSprite(sprite);
  // Pips are only for show, so they must not catch pointer input meant for something else.
  image.SetRaycastTarget(false);
  return image;
}

void AddLives(Engine::Scene& scene, GameObject& canvas) {
  RectTransform& row = PipRow(scene, canvas, "Lives", SAFE_MARGIN.y, PIP);
  auto& lives = row.GetGameObject().AddComponent<Shooter::UI::LifeUIContainer>();
  lives.m_Parent = row.GetGameObject().GetTransform();
  // The row starts empty; the component gets the recipe for one pip and the parent to put pips
  // under.
  lives.m_LifeUI = Engine::ObjectTemplate("LifePip", [](GameObject& root) {
    PipImage(root, PIP, Engine::Sprite::Polygon(4));
  });
}

void AddDashes(Engine::Scene& scene, GameObject& canvas) {
  // The dashes start 54 below the top of the lives: one life pip of 40 and a gap of 14.
  RectTransform& row = PipRow(scene, canvas, "Dashes", SAFE_MARGIN.y + PIP + ROW_GAP, DASH_PIP);
  auto& dashes = row.GetGameObject().AddComponent<Shooter::UI::DashUI>();
  dashes.m_Parent = row.GetGameObject().GetTransform();
  dashes.m_DashUIPrefab = Engine::ObjectTemplate("DashPip", [](GameObject& root) {
    // The dim outline is the empty state, seen wherever the fill above it does not reach. Its
    // thickness of 3 is set against a circle of 30, so both must be changed together.
    PipImage(root, DASH_PIP, Engine::Sprite::Circle(DASH_PIP).Outlined(3)).SetColor(Engine::Color(1, 1, 1, 0.3f));
    // The scene is taken from the root, not captured, so the template holds no reference to the
    // scene that was being built.
    GameObject& fillObject = root.GetScene().CreateObject("Fill", &root.GetTransform());
    Engine::UI::Image& fill = PipImage(fillObject, DASH_PIP, Engine::Sprite::Circle(1));
    // A filled image shows only the share given by its fill amount, here along the vertical, which
    // lets DashUIBehaviour show a partly recovered dash.
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::ImageFillMethod::Vertical);
    root.AddComponent<Shooter::UI::DashUIBehaviour>().m_FillAmountImage = fill;
  });
}

// The gauge rests at the top of the screen and comes to the middle for its explanation.
void AddOverwhelmGauge(Engine::Scene& scene, GameObject& canvas) {
  const glm::vec2 top{0.5f, 1};
  const glm::vec2 restPosition{0, -(GAUGE_FROM_TOP + GAUGE_SIZE.y / 2)};
  // Two bare rects mark the places the gauge travels between. They are siblings of the gauge and
  // not its children, as otherwise they would move along with it.
  RectTransform& rest = Rect(scene, canvas, "GaugeRest", top, restPosition, GAUGE_SIZE);
  RectTransform& middle = Rect(scene, canvas, "GaugeExplained", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE);

  RectTransform& widget = Rect(scene, canvas, "OverwhelmGauge", top, restPosition, GAUGE_SIZE);
  GameObject& gauge = widget.GetGameObject();
  // The gauge stays inactive until the end of this function, so that OverwhelmUI is never active
  // with some of its fields unset.
  gauge.SetActive(false);

  RectTransform& track = Rect(scene, gauge, "Track", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE);
  auto& trackImage = track.GetGameObject().AddComponent<Engine::UI::Image>();
  // A corner radius of half the height, 11, gives the track fully round ends.
  trackImage.SetSprite(Engine::Sprite::Box(GAUGE_SIZE, GAUGE_SIZE.y / 2).Outlined(2));
  trackImage.SetColor(Engine::Color(1, 1, 1, 0.35f));
  trackImage.SetRaycastTarget(false);

  // The fill is 8 smaller both ways, 452 by 14, which leaves 4 free on each side inside the track.
  RectTransform& fill = Rect(scene, gauge, "Fill", {0.5f, 0.5f}, {0, 0}, GAUGE_SIZE - glm::vec2(8, 8));
  auto& bar = fill.GetGameObject().AddComponent<Engine::UI::Image>();
  bar.SetSprite(Engine::Sprite::Box(GAUGE_SIZE - glm::vec2(8, 8), (GAUGE_SIZE.y - 8) / 2));
  bar.SetType(Engine::UI::ImageType::Filled);
  bar.SetFillMethod(Engine::UI::ImageFillMethod::Horizontal);
  bar.SetRaycastTarget(false);

  Engine::UI::Text& text = Label(scene, gauge, "Label", {0, -34}, {300, 40}, 28);

  auto& ui = gauge.AddComponent<Shooter::UI::OverwhelmUI>();
  ui.m_OverwhelmFilledImage = bar;
  ui.m_Text = text;
  ui.m_DigitFontAsset = Engine::UI::Font::Digit();
  ui.m_WordingFontAsset = Engine::UI::Font::Wording();
  ui.m_DefaultPlace = rest.GetGameObject().GetTransform();
  ui.m_PlaceToReach = middle.GetGameObject().GetTransform();
  // Must come after the last field is set.
  gauge.SetActive(true);
}

// A label in the top right corner. Label places it first, then its anchors are moved to the corner
// and its centre is set inwards from there. The clock, 260 by 44, has its centre 130 left of the
// safe edge and 22 below its `fromTop`.
Engine::UI::Text& CornerLabel(Engine::Scene& scene, GameObject& canvas, const char* name, float fromTop, glm::vec2 size,
                              float fontSize) {
  Engine::UI::Text& text = Label(scene, canvas, name, {0, 0}, size, fontSize);
  RectTransform& rt = Engine::UI::RequireRectTransform(text.GetGameObject());
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetAnchoredPosition({-(SAFE_MARGIN.x + size.x / 2), -(fromTop + size.y / 2)});
  text.SetFont(Engine::UI::Font::Digit());
  text.SetAlignment(Engine::UI::HorizontalAlignment::Right, Engine::UI::VerticalAlignment::Middle);
  return text;
}

// The wave counter in the top right corner, the run clock under it.
void AddWaveAndClock(Engine::Scene& scene, GameObject& canvas) {
  Engine::UI::Text& wave = CornerLabel(scene, canvas, "Wave", SAFE_MARGIN.y, COUNTER, 48);
  // The clock starts where the counter's height ends, so a taller COUNTER pushes it down.
  Engine::UI::Text& clock = CornerLabel(scene, canvas, "Clock", SAFE_MARGIN.y + COUNTER.y, CLOCK, 34);
  clock.SetText("0:00");
  // The link is made once, here: a TimeManager must already exist, or it never learns of this
  // clock.
  if (Core::TimeManager::Instance) Core::TimeManager::Instance->m_ChronoText = clock;
  auto& counter = canvas.AddComponent<Shooter::UI::WaveText>();
  counter.m_TextWave = wave;
  counter.m_TextTimer = clock;
}

// The ship's tune and its author along the bottom, for a few seconds at the start of a run.
void AddMusicCredit(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  constexpr glm::vec2 size{1200, 50};
  RectTransform& area = Rect(scene, canvas, "MusicCredit", {0.5f, 0}, {0, SAFE_MARGIN.y + size.y / 2}, size);
  GameObject& credit = area.GetGameObject();
  auto& group = credit.AddComponent<Engine::UI::CanvasGroup>();
  // The group's alpha covers the title, the author and the word between them, so the whole credit
  // starts hidden and can be faded as one.
  group.SetAlpha(0);
  auto& ui = credit.AddComponent<Shooter::UI::CanvasInGame>();
  ui.m_Group = group;
  // The title ends 50 left of the centre and the author starts 50 right of it, leaving 100 for the
  // word between. Aligning both names towards the middle keeps them close to it, whatever their
  // length.
  Engine::UI::Text& name = Label(scene, credit, "Title", {-330, 0}, {560, size.y}, 34);
  name.SetAlignment(Engine::UI::HorizontalAlignment::Right, Engine::UI::VerticalAlignment::Middle);
  ui.m_MusicName = name;
  ui.m_By = LocalizedLabel(scene, credit, "By", {0, 0}, {100, size.y}, 30, texts, "hud.by");
  Engine::UI::Text& author = Label(scene, credit, "Author", {330, 0}, {560, size.y}, 34);
  author.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  ui.m_MusicAuthor = author;
}

}  // namespace

void AddInGameScreen(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  AddLives(scene, canvas);
  AddDashes(scene, canvas);
  AddOverwhelmGauge(scene, canvas);
  AddWaveAndClock(scene, canvas);
  AddMusicCredit(scene, canvas, texts);
}

}  // namespace Vorlaine::Content
