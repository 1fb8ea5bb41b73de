// The ship selection: six tiles in two rows on the left, the highlighted ship's description
// and the choose-or-buy button on the right, back and achievements under the tiles.
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/progression/ScreenParts.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/BossStars.h"
#include "game/shooter/progression/CanvasAchievements.h"
#include "game/shooter/progression/CanvasCharacterSelection.h"
#include "game/shooter/progression/SpaceshipSelector.h"
#include "game/shooter/progression/TileInput.h"
#include "game/util/TweenAppear.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Shooter::CanvasCharacterSelection;
using Shooter::SpaceshipSelector;
using Shooter::SpaceShipData;
using namespace Ui;

namespace {

// The tiles stand 290 apart across and 380 down, which leaves gaps of 40 and 20 between them.
constexpr glm::vec2 TILE{250, 360};
// Length of a hull's longer side; the other side follows from the ship's proportions.
constexpr float HULL_SIZE = 150;
// Index of the ship whose tile gets the row of boss stars. The result screen looks for the same
// index as the ship unlocked by bosses.
constexpr int LEGEND = 5;

// A padlock: the shackle above a body with a keyhole.
Engine::UI::Image& AddLock(GameObject& tile) {
  // The lock rests where the hull would be: LOCK_REST from the tile's centre, in its own
  // object so that the refusal shake moves it alone.
  GameObject& place = Area(tile, "LockPlace", {0, 37.5f}, {110, 110}).GetGameObject();
  // This image is fully transparent and serves as the parent of the three drawn parts, so moving
  // it moves the whole padlock. It is also what the selector receives as m_Unavailable.
  Engine::UI::Image& lock = Shape(place, "Lock", glm::vec2(SpaceshipSelector::LOCK_REST), {110, 110}, Sprite::Box({1, 1}, 0), Color::clear);
  GameObject& o = lock.GetGameObject();
  // The order of creation layers the parts. The shackle is a full ring from -13 to 57, and the
  // body, reaching up to 14, covers its lower end so that an arch remains. The keyhole comes last
  // to lie on the body.
  Shape(o, "Shackle", {0, 22}, {62, 70}, Sprite::Ring(1, 0.72f), Palette::TEXT_DIM);
  Shape(o, "Body", {0, -18}, {86, 64}, Sprite::Box({1, 1}, 0.12f), Palette::TEXT_DIM);
  Shape(o, "Keyhole", {0, -16}, {14, 26}, Sprite::Capsule({0.5f, 1}), Palette::PANEL);
  return lock;
}

// A palette colour as the run shows it: a negative palette is seen inverted.
Color AsSeen(const SpaceShipData& ship, const Color& c) { return ship.UseNegative ? Color(1 - c.r, 1 - c.g, 1 - c.b, c.a) : c; }

// The ship's hull as it flies, in its palette: the first colour inside a halo of the second.
Engine::UI::Image& AddHull(GameObject& tile, const SpaceShipData& ship) {
  Sprite halo = Sprite::Circle();
  halo.softness = 1;
  // Made before the hull so that it lies behind it. At 1.35 times the hull size it is 202.5 across
  // and shows around even the longest side.
  Shape(tile, "Halo", {0, 45}, glm::vec2(HULL_SIZE * 1.35f), halo, AsSeen(ship, ship.Second_Color).WithAlpha(0.3f));
  // The lower bound keeps the division below from dividing by zero for a ship without a size.
  const glm::vec2 visual = glm::max(ship.Visual.size, glm::vec2(0.01f));
  // Scales the longer side to 150 and keeps the proportions: a visual of 2 by 1 becomes 150 by 75.
  const glm::vec2 size = visual * (HULL_SIZE / std::max(visual.x, visual.y));
  return Shape(tile, "Hull", {0, 45}, size, ship.Visual, AsSeen(ship, ship.First_Color));
}

// Five stars 44 apart, centred on the row: their centres run from -88 to 88, and at 38 wide they
// leave 6 between them. Each starts as the outline, and the component keeps both sprites to swap
// between.
GameObject& AddBossStars(GameObject& tile) {
  GameObject& row = Area(tile, "BossProgression", {0, -62}, {220, 44}).GetGameObject();
  auto& stars = row.AddComponent<Shooter::BossStars>();
  stars.m_BossDone = Sprite::Star(5, 0.5f);
  stars.m_BossNotDone = Sprite::Star(5, 0.5f).Outlined(4);
  for (int i = 0; i < 5; ++i)
    stars.m_BossKilledStars.emplace_back(Shape(row, "Star", {-88.0f + 44.0f * static_cast<float>(i), 0}, {38, 38}, stars.m_BossNotDone, Palette::GOLD));
  return row;
}

// The tile's own image is the button's target and takes the pointer; the shapes and texts on top
// let it through. The selector is filled with references to the parts as they are built, and keeps
// a pointer to `ship`, which must therefore stay at its address.
SpaceshipSelector& AddTile(GameObject& parent, glm::vec2 at, const SpaceShipData& ship, CanvasCharacterSelection& screen) {
  GameObject& tile = Area(parent, "Tile", at, TILE).GetGameObject();
  auto& back = tile.AddComponent<Engine::UI::Image>();
  back.SetSprite(RoundedBox(TILE, 20));
  back.SetColor(Palette::PANEL);
  tile.AddComponent<Shooter::TileInput>();
  auto& button = tile.AddComponent<Engine::UI::Button>();
  button.SetTargetGraphic(&back);
  auto& selector = tile.AddComponent<SpaceshipSelector>();
  selector.m_SkinIndex = ship.Index;
  selector.m_Data = &ship;
  selector.m_Button = button;
  selector.m_CanvasCharacterSelection = screen;
  selector.m_Gradient = GradeGradients();
  // Seven units larger than the tile on each side, which still leaves 6 between the frames of two
  // rows. It starts faint, at an alpha of 0.2.
  selector.m_Selection = Shape(tile, "Highlight", {0, 0}, TILE + glm::vec2(14), RoundedBox(TILE + glm::vec2(14), 24).Outlined(5), Palette::ACCENT);
  selector.m_Selection->SetAlpha(0.2f);
  selector.m_ButtonImage = AddHull(tile, ship);
  selector.m_Unavailable = AddLock(tile);
  // Takes the same place as the boss stars of the LEGEND tile, at {0, -62}.
  selector.m_TXT_Cost = TextBox(tile, "Price", {0, -62}, {230, 50}, {.size = 34, .color = Palette::GOLD, .font = Engine::UI::Font::Digit(), .shrinkTo = 20});
  selector.m_TXT_Name = TextBox(tile, "Name", {0, -110}, {236, 40}, {.size = 28, .shrinkTo = 16});
  // Authored at half size and scale 2, so the hint's own size tags stay readable.
  Engine::UI::Text& hint = TextBox(tile, "Action", {0, -152}, {115, 22}, {.size = 15, .color = Palette::ACCENT, .font = BoldFont()});
  // Scaled up, the box of 115 by 22 covers 230 by 44 and size 15 reads as 30.
  hint.GetTransform().SetLocalScale({2, 2, 1});
  selector.m_TXT_Action = hint;
  selector.m_Grade = TextBox(tile, "Best", {-90, 145}, {64, 64}, {.size = 52, .font = BoldFont()});
  selector.m_BossDone = Sprite::Star(5, 0.5f);
  selector.m_BossNotDone = Sprite::Star(5, 0.5f).Outlined(4);
  selector.m_ImageBoss = Shape(tile, "Boss", {90, 145}, {48, 48}, selector.m_BossNotDone, Palette::GOLD);
  // Shares the top right corner with the boss star above, at the same {90, 145}.
  Engine::UI::Image& canBuy = Shape(tile, "CanBuy", {90, 145}, {44, 44}, CoinSprite(), Palette::GOLD);
  auto& pop = canBuy.GetGameObject().AddComponent<TweenAppear>();
  pop.startScale = glm::vec3(0);
  pop.duration = 0.3f;
  selector.m_CanBuy = canBuy.GetGameObject();
  // On the other tiles m_BossProgression stays unset, so code that uses it must allow for that.
  if (ship.Index == LEGEND) selector.m_BossProgression = AddBossStars(tile);
  return selector;
}

// Builds empty text boxes and hands them to the screen, which supplies the words. Most have a
// shrinkTo, since names and descriptions differ in length from ship to ship.
void AddDescription(GameObject& root, CanvasCharacterSelection& screen) {
  GameObject& panel = Panel(root, "Description", {450, 10}, {880, 760}).GetGameObject();
  using Engine::UI::HorizontalAlignment;
  screen.m_TextSpaceShipName = TextBox(panel, "Name", {0, 300}, {800, 90}, {.size = 72, .color = Palette::ACCENT, .font = BoldFont(), .shrinkTo = 40});
  screen.m_TextSpaceShipOverheatName = TextBox(panel, "Overheat", {0, 205}, {800, 60}, {.size = 34, .color = Palette::GOLD, .shrinkTo = 22});
  screen.m_TextSpaceShipLifePoints = TextBox(panel, "Lives", {-200, 130}, {380, 60}, {.size = 36, .shrinkTo = 24});
  screen.m_TextSpaceShipDash = TextBox(panel, "Dashes", {200, 130}, {380, 60}, {.size = 36, .shrinkTo = 24});
  Engine::UI::Text& description = TextBox(panel, "Text", {0, -30}, {780, 220}, {.size = 34, .color = Palette::TEXT_DIM, .shrinkTo = 24});
  description.SetLineSpacing(0.15f);
  screen.m_TextSpaceShipDescription = description;
  // Held by the callback in place of a plain reference, and tested on each click before Select()
  // is called.
  Engine::Ref<CanvasCharacterSelection> target(screen);
  // Its caption says what the highlighted ship allows: the screen writes it.
  MenuButtonParts choose = MenuButton(panel, "Choose", {0, -275}, {440, 120}, nullptr, [target] {
    if (CanvasCharacterSelection* s = target.Get()) s->Select();
  });
  screen.m_ButtonText = *choose.caption;
}

}  // namespace

// The tiles need the screen component, so it is added before them. Tiles and screen keep pointers
// into `ships`, so the vector must not grow or be reordered afterwards.
GameObject& AddSelectionScreen(Engine::Scene& scene, std::vector<SpaceShipData>& ships, Shooter::CanvasAchievements& achievements) {
  GameObject& canvas = ScreenCanvas(scene, "CNV_CharacterSelection", 10);
  GameObject& root = ScreenBox(canvas);
  auto& screen = root.AddComponent<CanvasCharacterSelection>();
  KeyTextBox(root, "Title", {0, 470}, {1400, 90}, "selection.title", {.size = 60, .font = BoldFont()});
  GameObject& tiles = Area(root, "Tiles", {-480, 25}, {860, 740}).GetGameObject();
  for (const SpaceShipData& ship : ships) {
    // The place comes from the ship's Index, not from its position in the vector: index 4 gives
    // column 1 and row 1, at {0, -190}. An index above 5 would open a third row below the area.
    // m_SpaceShips, in contrast, follows the vector's order.
    const int column = ship.Index % 3;
    const int row = ship.Index / 3;
    const glm::vec2 at{-290.0f + 290.0f * static_cast<float>(column), 190.0f - 380.0f * static_cast<float>(row)};
    SpaceshipSelector& tile = AddTile(tiles, at, ship, screen);
    screen.m_SpaceShips.emplace_back(tile);
    // The ship of index 0 is the one highlighted at first; tile and data are set together so that
    // they agree.
    if (ship.Index == 0) {
      screen.m_CurrentSpaceShip = tile;
      screen.m_Data = &ship;
    }
  }
  AddDescription(root, screen);
  BackButton(root, {-770, -440}, screen);
  // The group comes from ScreenBox, which is why the result is dereferenced without a test.
  AddAchievementsButton(root, {-380, -440}, achievements, *root.GetComponent<Engine::UI::CanvasGroup>());
  return canvas;
}

}  // namespace Vorlaine::Content
