/*
 * Small builders that the screens are put together from. Rect and Fill create a child and lay it
 * out, at a fixed size or stretched over its parent, and the others add images, text and buttons
 * on top of them. Texts come from the text table in both languages and are stored on the object,
 * with the English one shown at first. The scene owns whatever is made here; the functions return
 * references for further set-up.
 */
#include "game/content/UiKit.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizedText.h"
#include "game/localization/TextTable.h"
#include "game/module/audio/PlayAudioOnClick.h"
#include "game/shooter/ui/ButtonSelection.h"

namespace Vorlaine::Content::UiKit {

using Engine::GameObject;
using Engine::UI::RectTransform;

namespace {

constexpr float BUTTON_FONT = 44;
// Nearly transparent on purpose: the button's state colours multiply it, so white lets them set
// the hue and the low alpha leaves them room to brighten it.
const Engine::Color BUTTON_FACE{1, 1, 1, 0.08f};

}  // namespace

GameObject& Canvas(Engine::Scene& scene, const char* name, int sortOrder) {
  GameObject& o = scene.CreateObject(name);
  // Returned inactive, so a half-built screen is not shown; it has to be activated once its
  // contents are in place.
  o.SetActive(false);
  auto& canvas = o.AddComponent<Engine::UI::Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.SetReferenceResolution({CANVAS_HEIGHT * 16 / 9, CANVAS_HEIGHT});
  // Scales by height alone: the canvas is CANVAS_HEIGHT units tall on any window, and its width
  // follows the window's shape. Layouts should therefore not count on the 16:9 width.
  canvas.SetMatchWidthOrHeight(1);
  return o;
}

RectTransform& Rect(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
  GameObject& o = scene.CreateObject(name, &parent.GetTransform());
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  // With both anchors at one point the size delta is the size itself, and the position is measured
  // from that point of the parent.
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

RectTransform& Fill(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 margin) {
  GameObject& o = scene.CreateObject(name, &parent.GetTransform());
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  rt.Stretch();
  rt.SetOffsetMin(margin);
  // Negative because the upper offset is measured from the parent's top right corner, so a
  // positive margin moves both corners inward.
  rt.SetOffsetMax(-margin);
  return rt;
}

GameObject& Backdrop(Engine::Scene& scene, GameObject& canvas, const Engine::Color& color) {
  GameObject& backdrop = Fill(scene, canvas, "Backdrop").GetGameObject();
  backdrop.AddComponent<Engine::UI::Image>().SetColor(color);
  return backdrop;
}

GameObject& SafeArea(Engine::Scene& scene, GameObject& backdrop) {
  return Fill(scene, backdrop, "SafeArea", SAFE_MARGIN).GetGameObject();
}

Engine::UI::Text& Label(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                        float fontSize) {
  RectTransform& rt = Rect(scene, parent, name, {0.5f, 0.5f}, position, size);
  auto& text = rt.GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  // Lets touches and clicks through to what is behind, such as the button a caption lies on.
  text.SetRaycastTarget(false);
  return text;
}

// Copies both languages into a component beside the text, so the table is not needed for a later
// change of language. Call it once per text, since each call adds a component.
void Localize(Engine::UI::Text& text, const Localization::TextTable& texts, std::string_view key) {
  auto& localized = text.GetGameObject().AddComponent<Localization::LocalizedText>();
  localized.m_StringENG = texts.Get(key, Core::Language::ENGLISH);
  localized.m_StringFRA = texts.Get(key, Core::Language::FRANCAIS);
  text.SetText(localized.m_StringENG);
}

Engine::UI::Text& LocalizedLabel(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 position,
                                 glm::vec2 size, float fontSize, const Localization::TextTable& texts,
                                 std::string_view key) {
  Engine::UI::Text& text = Label(scene, parent, name, position, size, fontSize);
  Localize(text, texts, key);
  return text;
}

// Puts together the face, the button and the caption, then hands the texts to the ButtonSelection
// it returns. Its caption is not localized through Localize, because the selection marks have to
// be added around the text.
Shooter::ButtonSelection& MenuButton(Engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 position,
                                     float width, const Localization::TextTable& texts, std::string_view key,
                                     bool clickSound) {
  GameObject& o = Rect(scene, parent, name, {0.5f, 0.5f}, position, {width, BUTTON_HEIGHT}).GetGameObject();
  auto& face = o.AddComponent<Engine::UI::Image>();
  face.SetSprite(Engine::Sprite::Box({width, BUTTON_HEIGHT}, CORNER));
  face.SetColor(BUTTON_FACE);
  auto& button = o.AddComponent<Engine::UI::Button>();
  button.SetTargetGraphic(&face);
  Engine::UI::ColorBlock colors;
  // Alphas above 1 are multipliers for the faint face: 0.08 becomes 0.16 highlighted, 0.28
  // selected and 0.48 pressed.
  colors.highlightedColor = Engine::Color(1, 1, 1, 2);
  colors.selectedColor = Engine::Color(ACCENT.r, ACCENT.g, ACCENT.b, 3.5f);
  colors.pressedColor = Engine::Color(ACCENT.r, ACCENT.g, ACCENT.b, 6);
  button.SetColors(colors);
  if (clickSound) o.AddComponent<Shooter::PlayAudioOnClick>().m_AudioEvent = Shooter2D::AudioEvents::UI_Select;

  Engine::UI::Text& caption = Label(scene, o, "Caption", {0, 0}, {width, BUTTON_HEIGHT}, BUTTON_FONT);
  caption.SetFont(Engine::UI::Font::Heading());
  // The marks added on selection make the caption longer; without wrapping it stays on one line.
  caption.SetWordWrap(false);
  auto& selection = o.AddComponent<Shooter::ButtonSelection>();
  selection.m_TextDisplay_ENG = texts.Get(key, Core::Language::ENGLISH);
  selection.m_TextDisplay_FRA = texts.Get(key, Core::Language::FRANCAIS);
  // Angle marks that point at the caption from both sides, with the spaces that set them off.
  selection.m_PrefixOnSelect = "\u203a ";
  selection.m_SuffixOnSelect = " \u2039";
  caption.SetText(selection.m_TextDisplay_ENG);
  return selection;
}

}  // namespace Vorlaine::Content::UiKit
