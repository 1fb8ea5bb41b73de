#pragma once
// Building blocks of the progression screens' layouts: canvases laid out in a 1920x1080 box
// that stays whole on any window shape (wider phones show more at the sides, tablets more
// above and below), panels, labels, shapes and the screens' buttons, and the look they share
// (grade colours, the coin, the palette of the screens).
#include <array>
#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shooter/progression/Grade.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Font;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {
class ScreenButton;
}

namespace Vorlaine::Content::Ui {

using Engine::GameObject;

namespace Palette {
inline constexpr Engine::Color BACKGROUND{0.02f, 0.03f, 0.07f, 1};
inline constexpr Engine::Color PANEL{0.07f, 0.09f, 0.17f, 1};
inline constexpr Engine::Color PANEL_EDGE{0.25f, 0.32f, 0.5f, 1};
inline constexpr Engine::Color ACCENT{0, 1, 1, 1};
inline constexpr Engine::Color TEXT{0.92f, 0.95f, 1, 1};
inline constexpr Engine::Color TEXT_DIM{0.62f, 0.68f, 0.8f, 1};
inline constexpr Engine::Color GOLD{1, 0.8f, 0.25f, 1};
inline constexpr Engine::Color BUTTON_TEXT{0.03f, 0.04f, 0.09f, 1};
}  // namespace Palette

// A screen canvas, inactive, at the root of the scene.
GameObject& ScreenCanvas(Engine::Scene& scene, const char* name, int sortOrder);

// An element `position` from its anchor point of the parent (the centre unless told).
Engine::UI::RectTransform& Area(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                                glm::vec2 anchor = {0.5f, 0.5f});
// An element covering its parent.
Engine::UI::RectTransform& Cover(GameObject& parent, const char* name);

Engine::UI::Image& Shape(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                         const Engine::Sprite& sprite, const Engine::Color& color);
// A box with corners of `cornerRadius` canvas units (a UI shape's corners and strokes are
// in canvas units, whatever the size of its rectangle).
Engine::Sprite RoundedBox(glm::vec2 size, float cornerRadius);
// A rounded panel with an edge.
Engine::UI::Image& Panel(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                         const Engine::Color& color = Palette::PANEL);

struct LabelStyle {
  float size = 36;
  Engine::UI::HorizontalAlignment align = Engine::UI::HorizontalAlignment::Center;
  Engine::Color color = Palette::TEXT;
  Engine::UI::Font* font = nullptr;  // the wording font
  // Above 0: texts that would not fit shrink down to this size (long names in French).
  float shrinkTo = 0;
};
Engine::UI::Text& TextBox(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const LabelStyle& style);
// A label showing a key of the progression texts.
Engine::UI::Text& KeyTextBox(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* key,
                            const LabelStyle& style);

Engine::UI::Font* BoldFont();

struct MenuButtonParts {
  GameObject* object;
  Engine::UI::Button* button;
  Shooter::ScreenButton* look;
  Engine::UI::Text* caption;
};
// A button with a caption of the progression texts (none: its screen writes the caption);
// `onClick` runs on a click or Submit.
MenuButtonParts MenuButton(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* captionKey,
                           std::function<void()> onClick);

// The box of a screen on its canvas, over an opaque background; with the group that the
// achievements list makes uninteractable while it covers the screen.
GameObject& ScreenBox(GameObject& canvas);

// The button that calls the screen's Back().
template <class Screen>
void BackButton(GameObject& parent, glm::vec2 at, Screen& screen) {
  Engine::Ref<Screen> target(screen);
  MenuButton(parent, "Back", at, {300, 104}, "button.back", [target] {
    if (Screen* s = target.Get()) s->Back();
  });
}

// Vertical colour gradients of the grade letters, S to D: gold, green, blue, orange, red.
std::array<Engine::UI::ColorGradient, Shooter::GRADE_COUNT> GradeGradients();

Engine::Sprite CoinSprite();
// Puts the coin as inline icon 0 of the labels ("<sprite=0>").
void RegisterCoinIcon();
// A rosette for an unlocked achievement and its outline for a locked one.
Engine::Sprite BadgeSprite(bool filled);

}  // namespace Vorlaine::Content::Ui
