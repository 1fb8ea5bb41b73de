// The skill shop: the twelve skills in a grid on the left (icon, five pips, price), the
// highlighted skill's panel with the buy button on the right, back and achievements below.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/progression/ScreenParts.h"
#include "game/shooter/progression/CanvasAchievements.h"
#include "game/shooter/progression/CanvasSkillSelection.h"
#include "game/shooter/progression/SkillIcon.h"
#include "game/shooter/progression/SkillUIButton.h"
#include "game/shooter/progression/TileInput.h"
#include "game/shooter/skills/BaseSkillData.h"
#include "game/shooter/skills/SkillManager.h"
#include "game/util/TweenAppear.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Shooter::CanvasSkillSelection;
using Shooter::SkillUIButton;
using namespace Ui;

namespace {

// The cells stand 214 apart across and 250 down, which leaves gaps of 18 and 14.
constexpr glm::vec2 CELL{196, 236};
constexpr int COLUMNS = 4;

// `skill` is kept by address, so the list it comes from must not reallocate while the shop exists.
SkillUIButton& AddSkillButton(GameObject& grid, glm::vec2 at, Shooter::Skills::BaseSkillData& skill, CanvasSkillSelection& screen) {
  // The cell holds the button in place: the refusal shake comes back to the cell's centre.
  GameObject& cell = Area(grid, "Cell", at, CELL).GetGameObject();
  GameObject& o = Area(cell, "Skill", {0, 0}, CELL).GetGameObject();
  // This image takes the pointer for the whole button; the shapes and texts above it ignore
  // raycasts.
  auto& back = o.AddComponent<Engine::UI::Image>();
  back.SetSprite(RoundedBox(CELL, 20));
  back.SetColor(Palette::PANEL);
  o.AddComponent<Shooter::TileInput>();
  auto& button = o.AddComponent<Engine::UI::Button>();
  button.SetTargetGraphic(&back);
  auto& skillButton = o.AddComponent<SkillUIButton>();
  skillButton.m_Data = &skill;
  skillButton.m_CanvasSkillSelection = screen;
  // Six units larger than the cell on each side, so the frames of two rows stay 2 units apart.
  Engine::UI::Image& frame = Shape(o, "Highlight", {0, 0}, CELL + glm::vec2(12), RoundedBox(CELL + glm::vec2(12), 24).Outlined(5), Palette::ACCENT);
  frame.SetAlpha(0.2f);
  skillButton.m_Selection = frame;
  skillButton.m_ButtonImage = Area(o, "Icon", {0, 42}, {112, 112}).GetGameObject().AddComponent<Shooter::SkillIcon>();
  // The start of -64 and the step of 32 centre exactly five pips, the last at 64. Another PIPS
  // count needs another start.
  for (int i = 0; i < SkillUIButton::PIPS; ++i)
    skillButton.m_LevelImage[static_cast<size_t>(i)] = Shape(o, "Pip", {-64.0f + 32.0f * static_cast<float>(i), -42}, {22, 22}, Sprite::Circle(), Color::white);
  skillButton.m_TXT_Cost = TextBox(o, "Price", {0, -88}, {180, 48}, {.size = 36, .color = Palette::GOLD, .font = Engine::UI::Font::Digit()});
  // Covers 58 to 94 across and 78 to 114 up, just inside the cell's top right corner at 98 and
  // 118.
  Engine::UI::Image& canBuy = Shape(o, "CanBuy", {76, 96}, {36, 36}, CoinSprite(), Palette::GOLD);
  auto& pop = canBuy.GetGameObject().AddComponent<TweenAppear>();
  pop.startScale = glm::vec3(0);
  pop.duration = 0.3f;
  skillButton.m_CanBuy = canBuy.GetGameObject();
  return skillButton;
}

// Sits at the same place and size as the ship selection's description panel. The texts start
// empty, and the buy button gets no caption key because the screen receives its caption to write.
void AddPanel(GameObject& root, CanvasSkillSelection& screen) {
  GameObject& panel = Panel(root, "Panel", {450, 10}, {880, 760}).GetGameObject();
  screen.m_CurrentSkillTitle = TextBox(panel, "Name", {0, 290}, {800, 90}, {.size = 64, .color = Palette::ACCENT, .font = BoldFont(), .shrinkTo = 36});
  screen.m_CurrentSkillLevel = TextBox(panel, "Level", {0, 210}, {800, 56}, {.size = 36, .color = Palette::TEXT_DIM});
  // The next level's value stands out in white.
  Engine::UI::Text& description = TextBox(panel, "Text", {0, 10}, {780, 300}, {.size = 40, .color = Palette::TEXT_DIM, .shrinkTo = 26});
  description.SetLineSpacing(0.15f);
  screen.m_CurrentSkillDescription = description;
  Engine::Ref<CanvasSkillSelection> target(screen);
  MenuButtonParts buy = MenuButton(panel, "Buy", {0, -275}, {400, 120}, nullptr, [target] {
    if (CanvasSkillSelection* s = target.Get()) s->Buy();
  });
  screen.m_TextBuy = *buy.caption;
}

}  // namespace

// Reads the skill list once, while building, so the SkillManager must exist by then. Without it
// the shop is still built, with an empty grid and no current skill.
GameObject& AddSkillShop(Engine::Scene& scene, Shooter::CanvasAchievements& achievements) {
  GameObject& canvas = ScreenCanvas(scene, "CNV_SkillSelection", 10);
  GameObject& root = ScreenBox(canvas);
  auto& screen = root.AddComponent<CanvasSkillSelection>();
  KeyTextBox(root, "Title", {0, 470}, {1400, 90}, "shop.title", {.size = 60, .font = BoldFont()});
  GameObject& grid = Area(root, "Grid", {-480, 40}, {860, 740}).GetGameObject();
  if (auto* skills = Shooter::Skills::SkillManager::Instance) {
    for (size_t i = 0; i < skills->DefaultSkills.size(); ++i) {
      // The remainder and the quotient are taken as integers before the casts: skill 6 gives
      // column 2 and row 1, at {107, 0}. Twelve skills end at {321, -250}, still within the grid's
      // area.
      const float column = static_cast<float>(i % COLUMNS);
      const float row = static_cast<float>(i / COLUMNS);
      SkillUIButton& button = AddSkillButton(grid, {-321 + 214 * column, 250 - 250 * row}, skills->DefaultSkills[i], screen);
      screen.m_SkillUIButton.emplace_back(button);
    }
    // Calling front() on an empty list is undefined, hence the test. The first button and the
    // first skill are set as a pair, so the shop opens on a matching selection.
    if (!screen.m_SkillUIButton.empty()) {
      screen.m_CurrentSkillUIButton = screen.m_SkillUIButton.front();
      screen.m_SkillData = &skills->DefaultSkills.front();
    }
  }
  AddPanel(root, screen);
  BackButton(root, {-770, -440}, screen);
  // Passes the group that ScreenBox put on the root, which the achievements list covers when it
  // opens.
  AddAchievementsButton(root, {-380, -440}, achievements, *root.GetComponent<Engine::UI::CanvasGroup>());
  return canvas;
}

}  // namespace Vorlaine::Content
