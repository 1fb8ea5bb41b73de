// The result screen: title and ship, the grades block (waves, time and hits, each with its
// grade letter), the final rank with the coins earned beside it, and the two buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/progression/ScreenParts.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/CanvasResult.h"
#include "game/shooter/progression/ScreenButton.h"
#include "game/util/CountingText.h"
#include "game/util/TweenAppear.h"

namespace Vorlaine::Content {

using Engine::GameObject;
using Shooter::CanvasResult;
using namespace Ui;

namespace {

// The block and both of its place markers share this size, so a move between the markers needs no
// resizing. Three rows of 110 take 330 of the 360 units of height.
constexpr glm::vec2 GRADES_SIZE{780, 360};
constexpr float ROW_HEIGHT = 110;

// An area whose contents can fade as one. It returns the group, and callers reach the object
// through it to add children.
Engine::UI::CanvasGroup& Group(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  return Area(parent, name, position, size).GetGameObject().AddComponent<Engine::UI::CanvasGroup>();
}

// One row of the grades block: what it measures, the run's figure and its grade letter.
void GradeRow(GameObject& block, float y, const char* key, Engine::Ref<Engine::UI::Text>& value,
              Engine::Ref<Engine::UI::Text>& grade) {
  // The columns are offsets from the block's centre: the wording covers -360 to 10, the figure 0
  // to 220 and the grade 235 to 365, inside a half width of 390. The grade's box is taller than
  // the row to hold its larger letter.
  KeyTextBox(block, "What", {-175, y}, {370, ROW_HEIGHT}, key, {.size = 40, .align = Engine::UI::HorizontalAlignment::Left, .color = Palette::TEXT_DIM});
  value = TextBox(block, "Figure", {110, y}, {220, ROW_HEIGHT}, {.size = 48, .font = Engine::UI::Font::Digit()});
  grade = TextBox(block, "Grade", {300, y}, {130, 130}, {.size = 104, .font = BoldFont()});
}

// The start and end places are empty areas that mark positions. The block itself is built at the
// start place; the end lies 440 units to the left, which clears the right side for the rank.
void AddGradesBlock(GameObject& root, CanvasResult& screen) {
  screen.m_StartPlace = Area(root, "GradesStart", {0, -10}, GRADES_SIZE).GetTransform();
  screen.m_EndPlace = Area(root, "GradesEnd", {-440, -10}, GRADES_SIZE).GetTransform();
  Engine::UI::CanvasGroup& group = Group(root, "Grades", {0, -10}, GRADES_SIZE);
  GameObject& block = group.GetGameObject();
  Panel(block, "Back", {0, 0}, GRADES_SIZE);
  GradeRow(block, ROW_HEIGHT, "result.waves", screen.m_ProgressionResult, screen.m_ProgressionGrade);
  GradeRow(block, 0, "result.time", screen.m_TimeResult, screen.m_TimeResultGrade);
  GradeRow(block, -ROW_HEIGHT, "result.hits", screen.m_LifeBonusResult, screen.m_LifeBonusResultGrade);
  screen.m_GradesCanvasGroup = group;
}

// The rank on the right; it slides left to make room for the coins.
void AddRankAndCoins(GameObject& root, CanvasResult& screen) {
  // Spans x from 60 to 780. The grades block at its end place reaches from -830 to -50, so the two
  // do not overlap once it has moved there.
  GameObject& area = Area(root, "RankArea", {420, -10}, {720, 360}).GetGameObject();
  Engine::UI::CanvasGroup& rank = Group(area, "Rank", {0, 0}, {300, 360});
  KeyTextBox(rank.GetGameObject(), "What", {0, 130}, {300, 60}, "result.rank", {.size = 40, .color = Palette::TEXT_DIM});
  screen.m_Rank = TextBox(rank.GetGameObject(), "Letter", {0, -20}, {300, 290}, {.size = 230, .font = BoldFont()});
  screen.m_RankCanvasGroup = rank;

  // Covers 20 to 360 within the area, while the centred rank covers -150 to 150. They overlap
  // until the rank has slid left, so the coins belong after that move.
  Engine::UI::CanvasGroup& coins = Group(area, "Coins", {190, 40}, {340, 120});
  KeyTextBox(coins.GetGameObject(), "What", {0, 60}, {340, 50}, "result.coins", {.size = 34, .color = Palette::TEXT_DIM});
  Shape(coins.GetGameObject(), "Coin", {-130, -10}, {56, 56}, CoinSprite(), Palette::GOLD);
  Engine::UI::Text& earned = TextBox(coins.GetGameObject(), "Earned", {40, -10}, {260, 80},
                                   {.size = 64, .align = Engine::UI::HorizontalAlignment::Left, .color = Palette::GOLD, .font = Engine::UI::Font::Digit()});
  auto& counter = earned.GetGameObject().AddComponent<TextHelpers::CountingText>();
  counter.m_Prefix = "+";
  screen.m_CurrencyCountingText = counter;
  screen.m_CurrencyContainerGroup = coins;

  Engine::UI::CanvasGroup& bounty = Group(area, "Bounty", {190, -80}, {340, 60});
  // Built transparent, so the bonus takes no visible room until something raises the group's
  // alpha.
  bounty.SetAlpha(0);
  KeyTextBox(bounty.GetGameObject(), "What", {-80, 0}, {180, 60}, "result.bounty", {.size = 30, .align = Engine::UI::HorizontalAlignment::Left, .color = Palette::TEXT_DIM});
  Engine::UI::Text& bonus = TextBox(bounty.GetGameObject(), "Bonus", {90, 0}, {180, 60},
                                  {.size = 40, .align = Engine::UI::HorizontalAlignment::Left, .color = Palette::GOLD, .font = Engine::UI::Font::Digit()});
  auto& bonusCounter = bonus.GetGameObject().AddComponent<TextHelpers::CountingText>();
  bonusCounter.m_Prefix = "+";
  screen.m_CurrencyCountingTextBonus = bonusCounter;
  screen.m_BountyHunterContainerGroup = bounty;
}

void AddButtons(GameObject& root, CanvasResult& screen) {
  Engine::UI::CanvasGroup& group = Group(root, "Buttons", {0, -340}, {1000, 140});
  // The buttons' callbacks hold this Ref instead of a plain reference and test Get() on each
  // click, so a click that finds no screen does nothing.
  Engine::Ref<CanvasResult> target(screen);
  MenuButtonParts again = MenuButton(group.GetGameObject(), "PlayAgain", {-240, 0}, {420, 116}, "button.play_again", [target] {
    if (CanvasResult* s = target.Get()) s->Restart();
  });
  MenuButtonParts skills = MenuButton(group.GetGameObject(), "Skills", {240, 0}, {420, 116}, "button.skills", [target] {
    if (CanvasResult* s = target.Get()) s->Skills();
  });
  // Something in the shop is affordable now.
  Engine::UI::Image& canBuy = Shape(*skills.object, "CanBuy", {200, 48}, {40, 40}, CoinSprite(), Palette::GOLD);
  // The badge pops in from zero scale. At {200, 48} on a button of 420 by 116 it straddles the top
  // right corner, covering x from 180 to 220 where the button ends at 210.
  auto& pop = canBuy.GetGameObject().AddComponent<TweenAppear>();
  pop.startScale = glm::vec3(0);
  pop.duration = 0.3f;
  screen.m_CanBuy = canBuy.GetGameObject();
  screen.m_Buttons = {*again.look, *skills.look};
  screen.m_ButtonCanvasGroup = group;
}

}  // namespace

// The CanvasResult is added first and the helpers then fill in its references, so they must run
// after it exists. `ships` has to outlive the screen, which keeps a pointer into it.
GameObject& AddResultScreen(Engine::Scene& scene, const std::vector<Shooter::SpaceShipData>& ships) {
  GameObject& canvas = ScreenCanvas(scene, "CNV_RESULT", 10);
  // The background covers the canvas and not the 1920x1080 box, so the extra room on a wider or
  // taller window is filled too. The screen gets its image along with the winning and losing
  // colours.
  Engine::UI::RectTransform& back = Cover(canvas, "Background");
  auto& background = back.GetGameObject().AddComponent<Engine::UI::Image>();
  background.SetColor(Palette::BACKGROUND);
  GameObject& root = Area(canvas, "Screen", {0, 0}, {1920, 1080}).GetGameObject();
  auto& screen = root.AddComponent<CanvasResult>();
  screen.m_ImageBackground = background;
  screen.m_ColorWin = Engine::Color(0.55f, 1, 0.8f);
  screen.m_ColorLose = Engine::Color(1, 0.5f, 0.5f);
  screen.m_ColorGradient = GradeGradients();
  screen.m_Title = TextBox(root, "Title", {0, 400}, {1400, 140}, {.size = 120, .font = BoldFont()});
  screen.m_SpaceshipName = TextBox(root, "Ship", {0, 305}, {1200, 60}, {.size = 40, .color = Palette::TEXT_DIM, .shrinkTo = 26});
  AddGradesBlock(root, screen);
  AddRankAndCoins(root, screen);
  Engine::UI::Text& banner = TextBox(root, "NewShip", {0, -225}, {1400, 64}, {.size = 46, .color = Palette::GOLD, .font = BoldFont()});
  // Hidden at the start; the screen keeps the text and can switch its object on when there is a
  // ship to announce.
  banner.GetGameObject().SetActive(false);
  screen.m_NewShip = banner;
  // Stores the address of the vector's element, so the vector must not reallocate while the screen
  // lives. With no ship of index 5 the field is left unset.
  for (const Shooter::SpaceShipData& ship : ships)
    if (ship.Index == 5) screen.m_ShipUnlockedByBosses = &ship;
  AddButtons(root, screen);
  return canvas;
}

}  // namespace Vorlaine::Content
