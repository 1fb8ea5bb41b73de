// The coin counter in the top right corner, and the pool of coins that fly to it from the
// result screen's counter.
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/progression/ProgressionScreens.h"
#include "game/content/progression/ScreenParts.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/shooter/progression/CanvasCurrency.h"
#include "game/shooter/progression/CanvasResult.h"
#include "game/util/CountingText.h"

namespace Vorlaine::Content {

using Engine::GameObject;
using namespace Ui;

namespace {

// At the full 1500 coins and 75 flights each flying coin stands for 20 earned ones, which leaves
// five pooled coins to spare.
constexpr int COIN_POOL = 80;  // a run earns at most 1500 coins: 75 fly

// Returns a recipe, not an object: the lambda dresses the root it is handed. Raycasts are off so
// that a coin crossing a button does not take its click.
Engine::ObjectTemplate FlyingCoin() {
  return Engine::ObjectTemplate("Coin", [](GameObject& root) {
    Engine::UI::RequireRectTransform(root).SetSizeDelta({44, 44});
    auto& image = root.AddComponent<Engine::UI::Image>();
    image.SetSprite(CoinSprite());
    image.SetColor(Palette::GOLD);
    image.SetRaycastTarget(false);
  });
}

}  // namespace

// Needs a finished result screen, because the coins start from the counter found inside it. Order
// 20 puts this canvas above the result, selection and shop canvases, which use 10.
GameObject& AddCurrencyDisplay(Engine::Scene& scene, GameObject& resultScreen) {
  GameObject& canvas = ScreenCanvas(scene, "CNV_Currency", 20);
  // Anchored to the top right corner: with its centre 230 to the left and a width of 380, the box
  // ends 40 units from the edge.
  GameObject& corner = Area(canvas, "Counter", {-230, -75}, {380, 96}, {1, 1}).GetGameObject();
  auto& group = corner.AddComponent<Engine::UI::CanvasGroup>();
  Panel(corner, "Back", {0, 0}, {380, 96});
  Engine::UI::Image& coin = Shape(corner, "Coin", {-140, 0}, {58, 58}, CoinSprite(), Palette::GOLD);
  Engine::UI::Text& amount = TextBox(corner, "Amount", {40, 0}, {260, 80},
                                   {.size = 52, .align = Engine::UI::HorizontalAlignment::Right, .color = Palette::GOLD,
                                    .font = Engine::UI::Font::Digit()});
  auto& display = corner.AddComponent<Shooter::CanvasCurrency>();
  display.m_CurrencyText = amount.GetGameObject().AddComponent<TextHelpers::CountingText>();
  display.m_CanvasGroup = group;
  // The coins fly to the icon, not to the number beside it.
  display.m_TransformToReach = coin.GetTransform();

  GameObject& coins = Cover(canvas, "Coins").GetGameObject();
  coins.SetActive(false);
  display.m_CurrencyPool = coins.AddComponent<Module::Pooling::ObjectPool>(FlyingCoin(), COIN_POOL);
  coins.SetActive(true);
  // The result canvas is still inactive here, hence the `true` in the search. Without a screen or
  // a counter m_PlaceToSpawn stays unset.
  if (auto* result = resultScreen.GetComponentInChildren<Shooter::CanvasResult>(true))
    if (auto* counter = result->m_CurrencyCountingText.Get()) display.m_PlaceToSpawn = counter->GetTransform();
  return canvas;
}

}  // namespace Vorlaine::Content
