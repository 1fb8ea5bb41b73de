/*
 * Builds the settings screen: two volume rows and a language row stacked under a title, with a
 * back button below. AddRow makes what the rows share, the face, label and two arrows, and the
 * volume and language builders add the value in the middle. Pointer input lands on invisible
 * zones, while the images inside them are only visuals that the row component holds references to.
 * CanvasSettings gets the rows in order from top to bottom.
 */
#include "game/content/ScreenBuilders.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/localization/TextTable.h"
#include "game/shooter/ui/ButtonSelection.h"
#include "game/shooter/ui/CanvasSettings.h"
#include "game/shooter/ui/KeepSelection.h"
#include "game/shooter/ui/LanguageSettingArea.h"
#include "game/shooter/ui/SettingBars.h"
#include "game/shooter/ui/VolumeSettingArea.h"
#include "game/util/NonDrawingGraphic.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using namespace UiKit;

// A row, left to right: label, arrow, value (bars or a name), arrow.
constexpr float ROW_WIDTH = 1216;
// The widths and gaps below are laid end to end from the row's left edge, and ROW_WIDTH is not
// computed from them. Widening a part pushes the right arrow outwards, so check that it still ends
// within the row.
constexpr float LABEL_WIDTH = 320;
constexpr float VALUE_WIDTH = 520;
constexpr float GAP = 24;
// Positions are measured from the row's centre, so its left edge is at -608 and the label's centre
// at -608 + 160 = -448.
constexpr float LABEL_X = -ROW_WIDTH / 2 + LABEL_WIDTH / 2;
constexpr float LEFT_ARROW_X = -ROW_WIDTH / 2 + LABEL_WIDTH + GAP + BUTTON_HEIGHT / 2;
constexpr float VALUE_X = LEFT_ARROW_X + BUTTON_HEIGHT / 2 + GAP + VALUE_WIDTH / 2;
constexpr float RIGHT_ARROW_X = VALUE_X + VALUE_WIDTH / 2 + GAP + BUTTON_HEIGHT / 2;
constexpr float ROW_STEP = BUTTON_HEIGHT + 18;
constexpr int BAR_COUNT = 10;

const Engine::Color ROW_FACE{1, 1, 1, 0.05f};

// A zone that takes the pointer without drawing.
GameObject& HitZone(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  GameObject& o = Rect(scene, parent, name, {0.5f, 0.5f}, position, size).GetGameObject();
  o.AddComponent<Parlwick::Widgets::NonDrawingGraphic>();
  return o;
}

// Row is the setting's component; it must have m_SelectedColor, m_SettingText, m_LeftImage and
// m_RightImage.
template <class Row>
Row& AddRow(Engine::Scene& scene, GameObject& parent, const char* name, float y, const Localization::TextTable& texts,
            const char* labelKey) {
  GameObject& o = Rect(scene, parent, name, {0.5f, 0.5f}, {0, y}, {ROW_WIDTH, BUTTON_HEIGHT}).GetGameObject();
  auto& face = o.AddComponent<Engine::UI::Image>();
  face.SetSprite(Engine::Sprite::Box({ROW_WIDTH, BUTTON_HEIGHT}, CORNER));
  face.SetColor(ROW_FACE);
  auto& selectable = o.AddComponent<Engine::UI::Selectable>();
  Engine::UI::ColorBlock colors;
  colors.selectedColor = Engine::Color(ACCENT.r, ACCENT.g, ACCENT.b, 3);
  colors.highlightedColor = Engine::Color(1, 1, 1, 2);
  selectable.SetColors(colors);
  Engine::UI::Navigation navigation;
  navigation.mode = Engine::UI::NavigationMode::Vertical;  // left and right change the value
  selectable.SetNavigation(navigation);
  auto& row = o.AddComponent<Row>();
  row.m_SelectedColor = ACCENT;

  // Shifted by GAP so that the left-aligned text starts 24 units inside the face, at -584 instead
  // of -608.
  Engine::UI::Text& label =
      LocalizedLabel(scene, o, "Label", {LABEL_X + GAP, 0}, {LABEL_WIDTH, BUTTON_HEIGHT}, 44, texts, labelKey);
  label.SetFont(Engine::UI::Font::Heading());
  label.SetAlignment(Engine::UI::HorizontalAlignment::Left, Engine::UI::VerticalAlignment::Middle);
  row.m_SettingText = label;

  // The zone is a full button-height square, larger than the arrow drawn in it if the button is
  // taller than 56, so the press area does not depend on the picture's size.
  for (const bool right : {false, true}) {
    GameObject& zone = HitZone(scene, o, right ? "Right" : "Left", {right ? RIGHT_ARROW_X : LEFT_ARROW_X, 0},
                               {BUTTON_HEIGHT, BUTTON_HEIGHT});
    auto& arrow = zone.AddComponent<Shooter::SettingArrow>();
    arrow.m_Row = row;
    arrow.m_Right = right;
    GameObject& visual = Rect(scene, zone, "Arrow", {0.5f, 0.5f}, {0, 0}, {56, 56}).GetGameObject();
    // One triangle sprite serves both sides, turned a quarter either way.
    visual.GetTransform().SetLocalRotation(Engine::Quaternions::Euler(0, 0, right ? -90.0f : 90.0f));
    auto& image = visual.AddComponent<Engine::UI::Image>();
    image.SetSprite(Engine::Sprite::Triangle());
    // The picture must not take the pointer, or it would cover the zone that carries the
    // SettingArrow.
    image.SetRaycastTarget(false);
    // Starts fully transparent; the arrow shows only once its colour is changed through the row's
    // reference.
    image.SetColor(Engine::Color(1, 1, 1, 0));
    (right ? row.m_RightImage : row.m_LeftImage) = image;
  }
  return row;
}

// Adds ten bars to a common row. Watcher is the component placed on the first bar, and its type
// must match the kind of volume the row sets.
template <class Row, class Watcher>
Row& AddVolumeRow(Engine::Scene& scene, GameObject& parent, const char* name, float y,
                  const Localization::TextTable& texts, const char* labelKey) {
  Row& row = AddRow<Row>(scene, parent, name, y, texts, labelKey);
  row.m_EnableColor = Engine::Color(1, 1, 1, 0.95f);
  row.m_DisableColor = Engine::Color(1, 1, 1, 0.16f);
  GameObject& rowObject = row.GetGameObject();
  // 520 / 10 gives slots 52 wide, so the bar centres run from 234 left of VALUE_X to 234 right of
  // it with no space between the zones.
  const float slot = VALUE_WIDTH / BAR_COUNT;
  for (int i = 0; i < BAR_COUNT; ++i) {
    // Each bar takes the pointer over its whole slot, so the bars make one strip to drag along.
    GameObject& zone =
        HitZone(scene, rowObject, "Bar", {VALUE_X - VALUE_WIDTH / 2 + slot * (i + 0.5f), 0}, {slot, BUTTON_HEIGHT});
    auto& bar = zone.AddComponent<Shooter::VolumeBar>();
    bar.m_Row = row;
    bar.m_Level = i;
    // Only the lowest bar carries the watcher.
    if (i == 0) {
      Watcher& watcher = zone.AddComponent<Watcher>();
      // The two watcher types name their row field differently, so the choice is made at compile
      // time and the branch for the other type is never instantiated.
      if constexpr (std::is_same_v<Watcher, Shooter::FirstSoundBar>) watcher.m_SoundSettingArea = row;
      else watcher.m_MusicSettingArea = row;
    }
    // Heights grow from 40 for the first bar to 112 for the last.
    const float height = 40 + 8.0f * static_cast<float>(i);
    // Centring each bar at height / 2 - 56 puts every bottom edge at -56, so the bars stand on one
    // line. Drawn 14 narrower than the slot, they show a gap that the pointer zones do not have.
    GameObject& visual = Rect(scene, zone, "Level", {0.5f, 0.5f}, {0, height / 2 - 56}, {slot - 14, height}).GetGameObject();
    auto& image = visual.AddComponent<Engine::UI::Image>();
    image.SetSprite(Engine::Sprite::Box({slot - 14, height}, 6));
    image.SetRaycastTarget(false);
    // Appended in level order, so a bar's index in this list equals its m_Level.
    row.m_VolumeBars.emplace_back(image);
  }
  return row;
}

Shooter::LanguageSettingArea& AddLanguageRow(Engine::Scene& scene, GameObject& parent, float y,
                                             const Localization::TextTable& texts) {
  auto& row = AddRow<Shooter::LanguageSettingArea>(scene, parent, "Language", y, texts, "settings.language");
  Engine::UI::Text& value = Label(scene, row.GetGameObject(), "Value", {VALUE_X, 0}, {VALUE_WIDTH, BUTTON_HEIGHT}, 48);
  value.SetFont(Engine::UI::Font::Heading());
  row.m_SettingValueText = value;
  // The index is cast to a Language, so the names array must follow the order of that enum. Each
  // name is looked up in its own language.
  for (size_t l = 0; l < row.m_LanguageNames.size(); ++l)
    row.m_LanguageNames[l] = texts.Get("language.name", static_cast<Core::Language>(l));
  return row;
}

}  // namespace

void AddSettingsScreen(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  GameObject& safe = SafeArea(scene, Backdrop(scene, canvas));
  auto& settings = canvas.AddComponent<Shooter::CanvasSettings>();
  // Takes the event system that is current while the screen is being built; one made later is not
  // picked up here.
  settings.m_EventSystem = Engine::UI::EventSystem::Current();
  LocalizedLabel(scene, safe, "Title", {0, 420}, {1200, 120}, 80, texts, "settings.title")
      .SetFont(Engine::UI::Font::Heading());

  // y walks down by ROW_STEP from row to row; the back button is placed from its last value.
  float y = 235;
  auto& effects = AddVolumeRow<Shooter::EffectVolumeSettingArea, Shooter::FirstSoundBar>(scene, safe, "EffectVolume", y,
                                                                                           texts, "settings.effects");
  y -= ROW_STEP;
  auto& music = AddVolumeRow<Shooter::MusicVolumeSettingArea, Shooter::FirstVolumeBar>(scene, safe, "MusicVolume", y,
                                                                                         texts, "settings.music");
  y -= ROW_STEP;
  auto& language = AddLanguageRow(scene, safe, y, texts);
  // Listed from top to bottom, as the rows stand on the screen.
  settings.m_Settings = {effects, music, language};

  Shooter::ButtonSelection& back =
      MenuButton(scene, safe, "Back", {0, y - ROW_STEP - 40}, 420, texts, "common.back", false);
  OnClick(back, settings, &Shooter::CanvasSettings::InMenu);
  // The callback holds a Ref and tests it on each call, so it does nothing if the settings
  // component is gone by then.
  Engine::Ref<Shooter::CanvasSettings> target(settings);
  back.OnSelectButton.Subscribe([target](Shooter::ButtonSelection&) {
    if (Shooter::CanvasSettings* s = target.Get()) s->SelectBackButton();
  });

  auto& keep = canvas.AddComponent<Shooter::KeepSelection>();
  // The same row that stands first in m_Settings, so both components agree on where selection
  // begins.
  keep.m_FirstSelected = effects.GetGameObject();
  keep.m_SelectOnShow = false;  // the screen makes its first row current itself
}

}  // namespace Vorlaine::Content
