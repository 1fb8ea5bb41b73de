/*
 * Builds the main menu under a canvas: a backdrop, the title, a column of buttons and the version
 * text in a corner. AddMenuScreen puts a CanvasMenu on the canvas and hands it the pieces as they
 * are made, so the menu holds references to the title group, the ring, the button group and the
 * buttons. Rects are placed by their centres, with positions worked out from the size constants.
 * The button loop has to run before KeepSelection is set up, which takes its first button from the
 * list the loop fills.
 */
#include "game/content/ScreenBuilders.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/localization/TextTable.h"
#include "game/shooter/ui/ButtonSelection.h"
#include "game/shooter/ui/CanvasMenu.h"
#include "game/shooter/ui/KeepSelection.h"
#include "game/shooter/ui/VersionText.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Shooter::CanvasMenu;
using namespace UiKit;

constexpr float TITLE_FONT = 120;
constexpr float TITLE_HEIGHT = 150;
constexpr float BUTTON_WIDTH = 620;
constexpr float BUTTON_SPACING = 8;

// The title is the game's name with its "O" drawn as a ring that pulses. Returns the ring.
Engine::UI::Image& AddTitle(Engine::Scene& scene, GameObject& group, const std::string& name) {
  const size_t o = name.find('O');
  // Splits at the first 'O', so "SOLO" gives "S" and "LO". Without an 'O' the whole name goes
  // left, the right part is empty and the ring follows the name.
  const std::string before = name.substr(0, o), after = o == std::string::npos ? "" : name.substr(o + 1);
  const float ring = TITLE_FONT * 0.74f, gap = TITLE_FONT * 0.06f;
  Engine::UI::Text& left = Label(scene, group, "Before", {0, 0}, {0, TITLE_HEIGHT}, TITLE_FONT);
  Engine::UI::Text& right = Label(scene, group, "After", {0, 0}, {0, TITLE_HEIGHT}, TITLE_FONT);
  for (Engine::UI::Text* t : {&left, &right}) {
    t->SetFont(Engine::UI::Font::Heading());
    t->SetWordWrap(false);
  }
  left.SetText(before);
  right.SetText(after);
  // Measured after font, wrapping and text are set, because the width depends on them.
  const float leftWidth = left.PreferredSize(Engine::UI::Axis::Horizontal);
  const float rightWidth = right.PreferredSize(Engine::UI::Axis::Horizontal);
  // Centres the whole row on 0. With widths 200 and 300, a ring of 88.8 and gaps of 7.2, the row
  // is 603.2 wide and starts at -301.6; the centres fall at -201.6, -50 (ring) and 151.6.
  const float start = -(leftWidth + gap + ring + gap + rightWidth) / 2;
  left.GetRectTransform().SetSizeDelta({leftWidth, TITLE_HEIGHT});
  left.GetRectTransform().SetAnchoredPosition({start + leftWidth / 2, 0});
  right.GetRectTransform().SetSizeDelta({rightWidth, TITLE_HEIGHT});
  right.GetRectTransform().SetAnchoredPosition({start + leftWidth + 2 * gap + ring + rightWidth / 2, 0});
  GameObject& ringObject =
      Rect(scene, group, "O", {0.5f, 0.5f}, {start + leftWidth + gap + ring / 2, -TITLE_FONT * 0.02f}, {ring, ring})
          .GetGameObject();
  auto& image = ringObject.AddComponent<Engine::UI::Image>();
  image.SetSprite(Engine::Sprite::Ring(1, 0.58f));
  image.SetColor(ACCENT);
  image.SetRaycastTarget(false);
  return image;
}

void AddVersion(Engine::Scene& scene, GameObject& safe) {
  GameObject& o = Rect(scene, safe, "Version", {1, 0}, {-110, 20}, {220, 40}).GetGameObject();
  auto& text = o.AddComponent<Engine::UI::Text>();
  text.SetFontSize(26);
  text.SetColor(DIM);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Right, Engine::UI::VerticalAlignment::Bottom);
  text.SetRaycastTarget(false);
  o.AddComponent<Shooter::VersionText>();
}

}  // namespace

void AddMenuScreen(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  GameObject& safe = SafeArea(scene, Backdrop(scene, canvas, Engine::Color(0.02f, 0.02f, 0.06f, 0.72f)));
  auto& menu = canvas.AddComponent<CanvasMenu>();

  GameObject& title = Rect(scene, safe, "Title", {0.5f, 1}, {0, -TITLE_HEIGHT / 2}, {1200, TITLE_HEIGHT}).GetGameObject();
  menu.m_GroupTitle = title.AddComponent<Engine::UI::CanvasGroup>();
  // The title is read in English whatever language the player uses.
  menu.m_O = AddTitle(scene, title, texts.Get("menu.title", Core::Language::ENGLISH));

  struct Entry {
    const char* name;
    const char* key;
    void (CanvasMenu::*action)();
  };
  // The order here is the order on screen from the top, and the order in m_Buttons.
  const Entry entries[] = {{"Play", "menu.play", &CanvasMenu::CharacterSelection},
                           {"Skills", "menu.skills", &CanvasMenu::Skill},
                           {"Settings", "menu.settings", &CanvasMenu::Settings},
                           {"Credits", "menu.credits", &CanvasMenu::Credits},
                           {"Quit", "menu.quit", &CanvasMenu::Quit}};
  constexpr float count = std::size(entries);
  const float columnHeight = count * BUTTON_HEIGHT + (count - 1) * BUTTON_SPACING;
  GameObject& buttons =
      Rect(scene, safe, "Buttons", {0.5f, 0}, {0, columnHeight / 2}, {BUTTON_WIDTH, columnHeight}).GetGameObject();
  auto& group = buttons.AddComponent<Engine::UI::CanvasGroup>();
  group.SetInteractable(false);
  menu.m_GroupButtons = group;
  // Centre of the top button. If BUTTON_HEIGHT were 100, the column would be 532 high and the five
  // centres would be 216, 108, 0, -108 and -216.
  float y = columnHeight / 2 - BUTTON_HEIGHT / 2;
  for (const Entry& e : entries) {
    Shooter::ButtonSelection& button = MenuButton(scene, buttons, e.name, {0, y}, BUTTON_WIDTH, texts, e.key);
    OnClick(button, menu, e.action);
    menu.m_Buttons.emplace_back(button);
    y -= BUTTON_HEIGHT + BUTTON_SPACING;
  }
  canvas.AddComponent<Shooter::KeepSelection>().m_FirstSelected = menu.m_Buttons.front()->GetGameObject();
  AddVersion(scene, safe);
}

}  // namespace Vorlaine::Content
