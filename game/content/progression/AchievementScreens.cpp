// The achievements list (pages of eight, over the screen it was opened from) and the notice
// that drops in when one unlocks.
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/progression/ScreenParts.h"
#include "game/shooter/progression/AchievementToast.h"
#include "game/shooter/progression/CanvasAchievements.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Shooter::CanvasAchievements;
using namespace Ui;

namespace {

constexpr glm::vec2 ENTRY{700, 150};
constexpr int ROWS = 4;

// The group sits above the panel, badge and texts, so a slot can be faded or hidden as one. The
// returned entry holds the parts that change with the achievement shown.
CanvasAchievements::Entry AddEntry(GameObject& parent, glm::vec2 at) {
  Engine::UI::CanvasGroup& group = Area(parent, "Entry", at, ENTRY).GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
  GameObject& o = group.GetGameObject();
  Panel(o, "Back", {0, 0}, ENTRY, Palette::PANEL);
  CanvasAchievements::Entry entry;
  entry.group = group;
  entry.badge = Shape(o, "Badge", {-290, 0}, {88, 88}, BadgeSprite(true), Palette::GOLD);
  using Engine::UI::HorizontalAlignment;
  // The text starts at 50 - 290 = -240, just clear of the badge's right edge at -246. A long name
  // shrinks from 38 to no less than 24.
  entry.name = TextBox(o, "Name", {50, 34}, {580, 56}, {.size = 38, .align = HorizontalAlignment::Left, .font = BoldFont(), .shrinkTo = 24});
  Engine::UI::Text& description = TextBox(o, "Description", {50, -30}, {580, 80}, {.size = 30, .align = HorizontalAlignment::Left, .color = Palette::TEXT_DIM, .shrinkTo = 20});
  entry.description = description;
  return entry;
}

void AddList(GameObject& root, CanvasAchievements& list) {
  Panel(root, "Panel", {0, 0}, {1560, 960});
  KeyTextBox(root, "Title", {-150, 410}, {1000, 90}, "achievements.title", {.size = 60, .font = BoldFont()});
  list.m_Count = TextBox(root, "Count", {560, 410}, {300, 80}, {.size = 44, .color = Palette::GOLD, .font = Engine::UI::Font::Digit()});
  // Filled column by column, so the first four entries run down the left side. Centres 740 and 170
  // apart leave gaps of 40 and 20. The last row ends at -260 - 75 = -335 and the buttons' tops are
  // at -343, so a fifth row would not fit.
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < ROWS; ++row)
      list.m_Entries.push_back(AddEntry(root, {-370.0f + 740.0f * static_cast<float>(column), 250.0f - 170.0f * static_cast<float>(row)}));
  list.m_Page = TextBox(root, "Page", {560, -395}, {240, 80}, {.size = 40, .color = Palette::TEXT_DIM, .font = Engine::UI::Font::Digit()});
  // The callbacks hold a Ref and look the list up at each click, so a click after the list is gone
  // does nothing.
  Engine::Ref<CanvasAchievements> target(list);
  // No text key: the arrow needs no translation and is set directly as the caption.
  MenuButton(root, "Previous", {-290, -395}, {130, 104}, nullptr, [target] {
    if (CanvasAchievements* l = target.Get()) l->PreviousPage();
  }).caption->SetText("<");
  MenuButtonParts back = MenuButton(root, "Back", {0, -395}, {340, 104}, "button.back", [target] {
    if (CanvasAchievements* l = target.Get()) l->Close();
  });
  list.m_BackButton = *back.button;
  MenuButton(root, "Next", {290, -395}, {130, 104}, nullptr, [target] {
    if (CanvasAchievements* l = target.Get()) l->NextPage();
  }).caption->SetText(">");
}

void AddToast(Engine::Scene& scene, const std::vector<Shooter::SpaceShipData>& ships) {
  GameObject& canvas = ScreenCanvas(scene, "CNV_AchievementToast", 60);
  // At the bottom, right of the middle: clear of the titles, the coin counter and the
  // screens' buttons (the result screen's sit above it).
  GameObject& bottom = Area(canvas, "Bottom", {0, 0}, {0, 0}, {0.5f, 0}).GetGameObject();
  // The parent is an empty area anchored to the bottom edge, so this height is measured from
  // there.
  auto& panel = Area(bottom, "Toast", {420, -80}, {660, 104}).GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
  GameObject& o = panel.GetGameObject();
  Panel(o, "Back", {0, 0}, {660, 104});
  Shape(o, "Badge", {-280, 0}, {72, 72}, BadgeSprite(true), Palette::GOLD);
  using Engine::UI::HorizontalAlignment;
  auto& toast = canvas.AddComponent<Shooter::AchievementToast>();
  toast.m_Panel = panel;
  toast.m_Header = TextBox(o, "Header", {40, 24}, {540, 40}, {.size = 26, .align = HorizontalAlignment::Left, .color = Palette::GOLD, .font = BoldFont()});
  toast.m_Name = TextBox(o, "Name", {40, -18}, {540, 50}, {.size = 36, .align = HorizontalAlignment::Left, .shrinkTo = 22});
  // Heights of the centre of a panel 104 tall. At -80 its top is at -28, below the screen's bottom
  // edge; at 68 it stands from 16 to 120. The hidden height repeats the panel's starting position
  // above, so change both together.
  toast.m_HiddenY = -80;
  toast.m_ShownY = 68;
  // Kept as a pointer, as in the list, so the vector must outlive both components.
  toast.m_Ships = &ships;
  // Always on, above every screen; its panel waits above the top edge.
  canvas.SetActive(true);
}

}  // namespace

CanvasAchievements& AddAchievementScreens(Engine::Scene& scene, const std::vector<Shooter::SpaceShipData>& ships) {
  // Sorted at 45, under the toast's 60, so a notice still shows over the open list.
  GameObject& canvas = ScreenCanvas(scene, "CNV_Achievements", 45);
  Cover(canvas, "Dim").GetGameObject().AddComponent<Engine::UI::Image>().SetColor(Color(0, 0, 0, 0.75f));
  GameObject& root = Area(canvas, "Screen", {0, 0}, {1920, 1080}).GetGameObject();
  auto& list = canvas.AddComponent<CanvasAchievements>();
  list.m_Unlocked = BadgeSprite(true);
  list.m_Locked = BadgeSprite(false);
  list.m_Ships = &ships;
  AddList(root, list);
  AddToast(scene, ships);
  return list;
}

// The covered group is bound when the button is made, so several screens can share one list and
// each hand it their own group to cover.
void AddAchievementsButton(GameObject& parent, glm::vec2 at, CanvasAchievements& achievements, Engine::UI::CanvasGroup& covered) {
  Engine::Ref<CanvasAchievements> list(achievements);
  Engine::Ref<Engine::UI::CanvasGroup> screen(covered);
  MenuButton(parent, "Achievements", at, {420, 104}, "button.achievements", [list, screen] {
    if (CanvasAchievements* l = list.Get()) l->Open(screen.Get());
  });
}

}  // namespace Vorlaine::Content
