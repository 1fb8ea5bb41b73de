/*
 * Turns positions, sizes and styles into UI objects, with each helper resting on a simpler one.
 * Area places an element, Shape and TextBox put a graphic on it, and Panel, KeyTextBox and
 * MenuButton combine those. A screen starts from ScreenCanvas, usually adds ScreenBox, and then
 * fills the box with the rest. The objects belong to the scene; callers get references or pointers
 * to wire into their screen components. RegisterCoinIcon differs in that it writes to the shared
 * default sprite asset.
 */
#include "game/content/progression/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAsset.h"
#include "game/shooter/progression/ProgressionLabel.h"
#include "game/shooter/progression/ScreenButton.h"

namespace Vorlaine::Content::Ui {

using Engine::Color;
using Engine::UI::RectTransform;

// The object is switched off before anything is added, so the whole screen is assembled out of
// sight. It is returned inactive, and whoever shows the screen must activate it.
GameObject& ScreenCanvas(Engine::Scene& scene, const char* name, int sortOrder) {
  GameObject& o = scene.CreateObject(name);
  o.SetActive(false);
  auto& canvas = o.AddComponent<Engine::UI::Canvas>();
  canvas.SetSortOrder(sortOrder);
  // The 1920x1080 box always fits: a wider or taller screen adds room around it.
  canvas.SetMatchMode(Engine::UI::ScreenMatchMode::Expand);
  return o;
}

// Both anchors sit on one point, so the size delta is the element's real size and does not change
// with the parent's.
RectTransform& Area(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
  GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  rt.SetAnchors(anchor, anchor);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

RectTransform& Cover(GameObject& parent, const char* name) {
  GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  rt.Stretch();
  return rt;
}

// Shapes let the pointer through, so decoration laid over a button does not block it. An element
// that must take clicks adds its own Image instead.
Engine::UI::Image& Shape(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                         const Engine::Sprite& sprite, const Color& color) {
  auto& image = Area(parent, name, position, size).GetGameObject().AddComponent<Engine::UI::Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  image.SetRaycastTarget(false);
  return image;
}

Engine::Sprite RoundedBox(glm::vec2 size, float cornerRadius) { return Engine::Sprite::Box(size, cornerRadius); }

// The edge is a child of the same size and corner radius; change one and the other must follow, or
// the outline leaves the panel's border.
Engine::UI::Image& Panel(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const Color& color) {
  Engine::UI::Image& panel = Shape(parent, name, position, size, RoundedBox(size, 24), color);
  Shape(panel.GetGameObject(), "Edge", {0, 0}, size, RoundedBox(size, 24).Outlined(3), Palette::PANEL_EDGE);
  return panel;
}

Engine::UI::Text& TextBox(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const LabelStyle& style) {
  auto& text = Area(parent, name, position, size).GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFontSize(style.size);
  text.SetAlignment(style.align, Engine::UI::VerticalAlignment::Middle);
  text.SetColor(style.color);
  if (style.font) text.SetFont(style.font);
  // The style's size becomes the upper limit: size 72 with shrinkTo 40 gives a range of 40 to 72.
  if (style.shrinkTo > 0) {
    text.SetAutoSize(true);
    text.SetFontSizeRange(style.shrinkTo, style.size);
  }
  text.SetRaycastTarget(false);
  return text;
}

// Sets no wording itself: the ProgressionLabel added beside the text is given the key.
Engine::UI::Text& KeyTextBox(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* key,
                            const LabelStyle& style) {
  Engine::UI::Text& text = TextBox(parent, name, position, size, style);
  text.GetGameObject().AddComponent<Shooter::ProgressionLabel>(key);
  return text;
}

Engine::UI::Font* BoldFont() { return Engine::UI::Font::Find("DejaVu Sans", "Bold", "fonts-dejavu-core"); }

// Corners and caption scale with the height: a button 120 high gets a radius of 36 and a caption
// of size 50.4. A null key gives an empty caption, which the caller reaches through the returned
// parts. Those are plain pointers, good for as long as the button exists.
MenuButtonParts MenuButton(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* captionKey,
                           std::function<void()> onClick) {
  GameObject& o = Area(parent, name, position, size).GetGameObject();
  // Added directly and not through Shape, which would turn raycasts off and leave the button deaf
  // to clicks.
  auto& face = o.AddComponent<Engine::UI::Image>();
  face.SetSprite(RoundedBox(size, size.y * 0.3f));
  auto& look = o.AddComponent<Shooter::ScreenButton>();
  auto& button = o.AddComponent<Engine::UI::Button>();
  button.SetTargetGraphic(&face);
  Engine::UI::ColorBlock colors;
  colors.normalColor = Color(0.78f, 0.86f, 0.95f, 1);
  colors.highlightedColor = Color(0.9f, 1, 1, 1);
  colors.selectedColor = Palette::ACCENT;
  button.SetColors(colors);
  const LabelStyle style{.size = size.y * 0.42f, .color = Palette::BUTTON_TEXT, .font = BoldFont()};
  Engine::UI::Text& caption = captionKey ? KeyTextBox(o, "Caption", {0, 0}, size, captionKey, style) : TextBox(o, "Caption", {0, 0}, size, style);
  button.OnClick.Subscribe(std::move(onClick));
  return {&o, &button, &look, &caption};
}

// The CanvasGroup added here is a promise to callers: the selection and shop screens dereference
// it without a check.
GameObject& ScreenBox(GameObject& canvas) {
  Cover(canvas, "Background").GetGameObject().AddComponent<Engine::UI::Image>().SetColor(Palette::BACKGROUND);
  GameObject& root = Area(canvas, "Screen", {0, 0}, Engine::UI::Canvas::REFERENCE_RESOLUTION).GetGameObject();
  root.AddComponent<Engine::UI::CanvasGroup>();
  return root;
}

// The array fills missing entries with default gradients without a compile error, so a new grade
// needs its own line here, in grade order.
std::array<Engine::UI::ColorGradient, Shooter::GRADE_COUNT> GradeGradients() {
  using Engine::UI::ColorGradient;
  return {ColorGradient::Vertical(Color(1, 0.97f, 0.55f), Color(1, 0.68f, 0.08f)),
          ColorGradient::Vertical(Color(0.75f, 1, 0.5f), Color(0.2f, 0.85f, 0.45f)),
          ColorGradient::Vertical(Color(0.55f, 0.93f, 1), Color(0.2f, 0.5f, 1)),
          ColorGradient::Vertical(Color(1, 0.8f, 0.55f), Color(1, 0.45f, 0.15f)),
          ColorGradient::Vertical(Color(1, 0.55f, 0.55f), Color(0.85f, 0.12f, 0.22f))};
}

// The one coin shape behind the flying coins, the counters, the can-buy badges and the inline
// icon.
Engine::Sprite CoinSprite() { return Engine::Sprite::Ring(1, 0.55f); }

void RegisterCoinIcon() { Engine::UI::SpriteAsset::Default().Set(0, {CoinSprite(), Palette::GOLD, false}); }

Engine::Sprite BadgeSprite(bool filled) {
  Engine::Sprite star = Engine::Sprite::Star(5, 0.5f);
  return filled ? star : star.Outlined(5);
}

}  // namespace Vorlaine::Content::Ui
