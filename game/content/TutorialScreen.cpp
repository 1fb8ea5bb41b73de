/*
 * Builds the tutorial's three steps (move, dash, shoot) on a canvas and wires them to the tutorial
 * manager. Each step is a panel made by StepPanel, given its behaviour by PanelUI, and completed
 * with its own progress display: a bar for moving, rows of ticks for dashes and kills. The shoot
 * step also gets the places for its targets and the marker that announces them. Last, the manager
 * receives the panels and the on-screen controls as two lists in the same step order.
 */
#include "game/content/ScreenBuilders.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/UiKit.h"
#include "game/core/TutorialLayout.h"
#include "game/core/TutorialManager.h"
#include "game/core/TutorialUI_Dash.h"
#include "game/core/TutorialUI_Move.h"
#include "game/core/TutorialUI_Shoot.h"
#include "game/shooter/ui/SpawnWidget.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;
using namespace UiKit;

// Sizes in canvas units. The progress area has to fit inside the panel, and a tick inside the
// area's height.
constexpr glm::vec2 PANEL{1000, 300};
constexpr glm::vec2 PROGRESS{600, 44};
constexpr float TICK = 44;
// A target's marker shows a moment before the target itself.
constexpr float MARKER_DIAMETER = 1.2f;

// Plain pointers into the scene, which owns the objects. They serve while the screen is being
// built and are not meant to be kept. StepPanel fills all of them before it returns.
struct StepPanelParts {
  GameObject* object;
  Engine::UI::CanvasGroup* group;
  Engine::UI::CanvasGroup* information;
  GameObject* kbm;
  GameObject* controller;
  GameObject* progress;  // where the bar or the ticks go
};

// A step panel at the top of the safe area: its title, the place of its progress, and the
// hint for each kind of controls. `key` names the step's texts ("tutorial.move" gives
// ".title", ".kbm" and ".pad").
StepPanelParts StepPanel(Engine::Scene& scene, GameObject& canvas, const char* name, const Localization::TextTable& texts,
                const std::string& key) {
  // Anchored to the top centre. Half the panel's height is added because the position is that of
  // its centre, so its top edge lies exactly SAFE_MARGIN.y below the canvas's edge.
  RectTransform& rt = Rect(scene, canvas, name, {0.5f, 1}, {0, -(SAFE_MARGIN.y + PANEL.y / 2)}, PANEL);
  GameObject& panel = rt.GetGameObject();
  StepPanelParts p{&panel, &panel.AddComponent<Engine::UI::CanvasGroup>(), nullptr, nullptr, nullptr, nullptr};
  LocalizedLabel(scene, panel, "Title", {0, 105}, {PANEL.x, 80}, 64, texts, key + ".title").SetFont(Engine::UI::Font::Heading());
  p.progress = &Rect(scene, panel, "Progress", {0.5f, 0.5f}, {0, 20}, PROGRESS).GetGameObject();
  GameObject& information = Rect(scene, panel, "Information", {0.5f, 0.5f}, {0, -90}, {PANEL.x, 100}).GetGameObject();
  // A group of its own, so the hints can be faded apart from the title and the progress.
  p.information = &information.AddComponent<Engine::UI::CanvasGroup>();
  // Both hints take up the same rectangle and would overlap if shown together; the step's
  // behaviour gets both objects so that it can pick one.
  p.kbm = &LocalizedLabel(scene, information, "KBM", {0, 0}, {PANEL.x, 100}, 36, texts, key + ".kbm").GetGameObject();
  p.controller = &LocalizedLabel(scene, information, "Controller", {0, 0}, {PANEL.x, 100}, 36, texts, key + ".pad").GetGameObject();
  return p;
}

// Fills the fields the step behaviours have in common, so T must have these four. The reference is
// returned for the caller to set what differs, such as m_FilledImage.
template <class T>
T& PanelUI(const StepPanelParts& p) {
  T& ui = p.object->AddComponent<T>();
  ui.m_Group = *p.group;
  ui.m_GroupInformation = *p.information;
  ui.m_KBM = *p.kbm;
  ui.m_Controller = *p.controller;
  return ui;
}

// `count` empty slots in a row, each with its tick, hidden until counted.
std::vector<Engine::Ref<GameObject>> Ticks(Engine::Scene& scene, GameObject& progress, int count) {
  std::vector<Engine::Ref<GameObject>> ticks;
  // The row is split into equal cells with a slot in the middle of each. Slots are 44 wide, so up
  // to 13 fit side by side in 600 units.
  const float step = PROGRESS.x / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Measured from the row's centre: with a count of 3 the cells are 200 wide and the slots stand
    // at -200, 0 and 200.
    const glm::vec2 at{(static_cast<float>(i) + 0.5f) * step - PROGRESS.x / 2, 0};
    GameObject& slot = Rect(scene, progress, "Slot", {0.5f, 0.5f}, at, {TICK, TICK}).GetGameObject();
    auto& ring = slot.AddComponent<Engine::UI::Image>();
    ring.SetSprite(Engine::Sprite::Circle(TICK).Outlined(4));
    ring.SetColor(Engine::Color(1, 1, 1, 0.85f));
    // The ticks are display only and must not take touches or clicks from what lies beneath.
    ring.SetRaycastTarget(false);
    // 12 smaller than the slot, which leaves a gap of 6 all round, 2 of it beyond the 4-wide
    // outline.
    GameObject& tick = Rect(scene, slot, "Tick", {0.5f, 0.5f}, {0, 0}, {TICK - 12, TICK - 12}).GetGameObject();
    auto& dot = tick.AddComponent<Engine::UI::Image>();
    dot.SetSprite(Engine::Sprite::Circle(1));
    dot.SetColor(ACCENT);
    dot.SetRaycastTarget(false);
    tick.SetActive(false);
    // Added from left to right, so the index in the list is also the order on screen.
    ticks.emplace_back(tick);
  }
  return ticks;
}

// The progress object itself becomes the track, and the bar is a child inset by 6 on each side.
// The bar is returned for the step to drive through its fill amount.
Engine::UI::Image& MoveBar(Engine::Scene& scene, GameObject& progress) {
  auto& track = progress.AddComponent<Engine::UI::Image>();
  track.SetSprite(Engine::Sprite::Box(PROGRESS, PROGRESS.y / 2).Outlined(3));
  track.SetColor(DIM);
  track.SetRaycastTarget(false);
  GameObject& fill = Fill(scene, progress, "Fill", {6, 6}).GetGameObject();
  auto& bar = fill.AddComponent<Engine::UI::Image>();
  // Must match the inset above: 600 x 44 less 6 on each side is 588 x 32, and a corner of 16, half
  // the height, gives round ends.
  bar.SetSprite(Engine::Sprite::Box(PROGRESS - glm::vec2(12), (PROGRESS.y - 12) / 2));
  bar.SetColor(ACCENT);
  // Filled type reveals the bar along its length without squashing its round ends, as scaling it
  // would.
  bar.SetType(Engine::UI::ImageType::Filled);
  bar.SetFillMethod(Engine::UI::ImageFillMethod::Horizontal);
  bar.SetFillAmount(0);
  bar.SetRaycastTarget(false);
  return bar;
}

// A target's marker: a ring where the target will stand, replaced by it 2.5 s later.
Engine::ObjectTemplate TargetApparition() {
  return Engine::ObjectTemplate("TutorialTargetMarker", [](GameObject& root) {
    auto& ring = root.AddComponent<Engine::SpriteRenderer>();
    ring.SetSprite(Engine::Sprite::Ring(MARKER_DIAMETER, 0.85f));
    ring.SetColor(Engine::Color(1, 1, 1, 0.6f));
    // The widget holds the target as a template, so no target exists until the widget spawns it.
    root.AddComponent<Shooter::UI::SpawnWidget>().m_PrefabToSpawn = TutorialTargetTemplate();
  });
}

// The on-screen control a step teaches, hidden until the step reveals it.
Engine::UI::CanvasGroup& Control(GameObject& controls, const char* name) {
  // Looks through direct children only, so the control must not be nested deeper. If two share the
  // name, the last one is taken.
  GameObject* zone = nullptr;
  for (Engine::Transform* child : controls.GetTransform().Children())
    if (child->GetGameObject().Name() == name) zone = &child->GetGameObject();
  // A missing control stops the build here, where the name is known, and not later when a step
  // would need it.
  if (!zone) throw std::logic_error(std::string("the on-screen controls have no ") + name);
  Engine::UI::CanvasGroup* group = zone->GetComponent<Engine::UI::CanvasGroup>();
  // A group that is already there is used with the settings it has; a new one starts invisible and
  // closed to input.
  if (!group) {
    group = &zone->AddComponent<Engine::UI::CanvasGroup>();
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
  }
  return *group;
}

}  // namespace

void AddTutorialScreen(Engine::Scene& scene, GameObject& canvas, GameObject& managers, GameObject& controls,
                       const Localization::TextTable& texts, const Core::TutorialLayout& layout) {
  auto& tutorial = managers.AddComponent<Core::TutorialManager>();

  StepPanelParts move = StepPanel(scene, canvas, "Move", texts, "tutorial.move");
  // Unlike the other two, this panel is left active, as the tutorial begins with it.
  PanelUI<Core::TutorialUI_Move>(move).m_FilledImage = MoveBar(scene, *move.progress);

  StepPanelParts dash = StepPanel(scene, canvas, "Dash", texts, "tutorial.dash");
  // One tick for each dash needed, so the row and the step's goal cannot drift apart.
  PanelUI<Core::TutorialUI_Dash>(dash).m_FilledImage = Ticks(scene, *dash.progress, Core::TutorialUI_Dash::DASHES_NEEDED);
  // Switched off after its parts are in place; the same goes for the shoot panel.
  dash.object->SetActive(false);

  StepPanelParts shoot = StepPanel(scene, canvas, "Shoot", texts, "tutorial.shoot");
  auto& shootUI = PanelUI<Core::TutorialUI_Shoot>(shoot);
  shootUI.m_FilledImage = Ticks(scene, *shoot.progress, Core::TutorialUI_Shoot::KILLS_NEEDED);
  shootUI.m_ApparitionPrefab = TargetApparition();
  GameObject& places = scene.CreateObject("TutorialTargetPlaces");
  // One place per target of the layout, in its order. SetPosition takes world coordinates, so the
  // layout's points are world points whatever the parent's place.
  for (glm::vec2 at : layout.Targets) {
    GameObject& place = scene.CreateObject("Place", &places.GetTransform());
    place.GetTransform().SetPosition(glm::vec3(at, 0));
    shootUI.m_PlaceToSpawnEnemies.emplace_back(place.GetTransform());
  }
  shoot.object->SetActive(false);

  tutorial.m_Step = {*move.object, *dash.object, *shoot.object};
  // Moving and dashing both go through the movement stick; the aim stick comes with shooting.
  Engine::UI::CanvasGroup& movement = Control(controls, "Movement");
  // One entry per step, in the order of m_Step. The movement group stands in twice, and changing
  // the order of one list means changing the other.
  tutorial.m_CanvasGroup = {movement, movement, Control(controls, "Aim")};
}

}  // namespace Vorlaine::Content
