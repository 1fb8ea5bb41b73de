/*
 * Builds the credits: a tall rich-text column that scrolls up behind a fixed header with a back
 * button and a hint. CreditsText joins the translated headings and the library table into one
 * string. AddCreditsScreen makes that string for both languages, measures each and sizes the
 * column for the taller. CanvasCredits receives the moving parent, its end position and two speeds
 * from here.
 */
#include "game/content/ScreenBuilders.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/TextTable.h"
#include "game/shooter/ui/ButtonSelection.h"
#include "game/shooter/ui/CanvasCredits.h"
#include "game/shooter/ui/KeepSelection.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using namespace UiKit;

// The include sits between the braces, so the .inc may hold only LibraryCredit initialisers, and
// at least one, as an array without a given size can't be empty.
constexpr LibraryCredit LIBRARY_CREDITS[] = {
#include "credits/LibraryCredits.inc"
};

constexpr float TEXT_WIDTH = 1200;
constexpr float FONT_SIZE = 38;
// The roll starts with its top just under the screen's bottom edge and ends with its last
// line in the middle of the screen.
constexpr float TOP_BELOW_START = CANVAS_HEIGHT / 2 + 20 + Shooter::CanvasCredits::START_Y;
constexpr float HEADER_HEIGHT = SAFE_MARGIN.y + BUTTON_HEIGHT + 24;

}  // namespace

std::span<const LibraryCredit> LibraryCredits() { return LIBRARY_CREDITS; }

// Libraries keep the order of the table. No line break follows the closing thanks, so the measured
// height ends at the last visible line. Names and licences are format arguments, so braces in them
// stay plain text.
std::string CreditsText(const Localization::TextTable& texts, Core::Language language) {
  std::string text = fmt::format("<size=130>{}</size>\n{}\n\n{}\n\n<size=56>{}</size>\n",
                                 texts.Get("menu.title", language), texts.Get("credits.tagline", language),
                                 texts.Get("credits.sound", language), texts.Get("credits.builtWith", language));
  for (const LibraryCredit& c : LIBRARY_CREDITS) text += fmt::format("{}  <color=#8FD9FF>{}</color>\n", c.name, c.licence);
  text += fmt::format("\n\n<size=56>{}</size>", texts.Get("credits.thanks", language));
  return text;
}

void AddCreditsScreen(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  GameObject& backdrop = Backdrop(scene, canvas);
  auto& credits = canvas.AddComponent<Shooter::CanvasCredits>();
  credits.m_CanvasGroup = backdrop.AddComponent<Engine::UI::CanvasGroup>();
  credits.m_DefaultSpeed = 90;
  credits.m_MaxSpeed = 420;

  // The roll's parent sits in the middle of the screen; the text hangs below its origin.
  GameObject& roll = Rect(scene, backdrop, "Roll", {0.5f, 0.5f}, {0, 0}, {TEXT_WIDTH, 0}).GetGameObject();
  credits.m_CreditParent = roll.GetTransform();
  Engine::UI::Text& text = Label(scene, roll, "Text", {0, 0}, {TEXT_WIDTH, 0}, FONT_SIZE);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Top);
  auto& localized = text.GetGameObject().AddComponent<Localization::LocalizedText>();
  localized.m_StringENG = CreditsText(texts, Core::Language::ENGLISH);
  localized.m_StringFRA = CreditsText(texts, Core::Language::FRANCAIS);
  float height = 0;
  // Both texts are measured in the same label and the taller sets the height, so one size and one
  // end position serve both languages.
  for (const std::string* words : {&localized.m_StringENG, &localized.m_StringFRA}) {
    text.SetText(*words);
    height = std::max(height, text.PreferredSize(Engine::UI::Axis::Vertical));
  }
  Engine::UI::RectTransform& rt = text.GetRectTransform();
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({TEXT_WIDTH, height});
  rt.SetAnchoredPosition({0, -TOP_BELOW_START});
  // The text's bottom lies TOP_BELOW_START + height below the roll's origin, so raising the roll
  // by that much brings the last line to the screen's centre.
  credits.m_MinY = TOP_BELOW_START + height;

  // A band over the top of the roll holds the back button and the hint.
  Engine::UI::RectTransform& band = Fill(scene, backdrop, "Header");
  band.SetAnchors({0, 1}, {1, 1});
  band.SetPivot({0.5f, 1});
  band.SetAnchoredPosition({0, 0});
  band.SetSizeDelta({0, HEADER_HEIGHT});
  band.GetGameObject().AddComponent<Engine::UI::Image>().SetColor(Engine::Color(BACKDROP.r, BACKDROP.g, BACKDROP.b, 1));
  GameObject& header = Fill(scene, band.GetGameObject(), "SafeArea", SAFE_MARGIN).GetGameObject();
  Engine::UI::RectTransform& top = Engine::UI::RequireRectTransform(header);
  // Drops the inset at the bottom: without the top margin, BUTTON_HEIGHT + 24 of the band is left,
  // which gives the centred button 12 above and below.
  top.SetOffsetMin({SAFE_MARGIN.x, 0});
  constexpr float backWidth = 360;
  Shooter::ButtonSelection& back = MenuButton(scene, header, "Back", {0, 0}, backWidth, texts, "common.back");
  Engine::UI::RectTransform& backRect = Engine::UI::RequireRectTransform(back.GetGameObject());
  // Anchored to the middle of the left edge: 360 * 0.75 puts the button's centre at 270 and its
  // left side at 270 - 180 = 90.
  backRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  // Clear of the edge by a quarter of its width, room for its caption to grow when selected.
  backRect.SetAnchoredPosition({backWidth * 0.75f, 0});
  OnClick(back, credits, &Shooter::CanvasCredits::Back);
  Engine::UI::Text& hint = LocalizedLabel(scene, header, "Hint", {0, 0}, {1000, 60}, 28, texts, "credits.hold");
  hint.SetColor(DIM);
  hint.SetAlignment(Engine::UI::HorizontalAlignment::Right, Engine::UI::VerticalAlignment::Middle);
  Engine::UI::RectTransform& hintRect = hint.GetRectTransform();
  hintRect.SetAnchors({1, 0.5f}, {1, 0.5f});
  // Half the hint's width of 1000, so its right side meets the safe area's edge.
  hintRect.SetAnchoredPosition({-500, 0});
  canvas.AddComponent<Shooter::KeepSelection>().m_FirstSelected = back.GetGameObject();
}

}  // namespace Vorlaine::Content
