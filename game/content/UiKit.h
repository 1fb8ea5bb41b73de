#pragma once
// The parts the screens are built from, so every screen looks and behaves alike: canvases
// laid out on a 1080-unit-high screen of any width, a safe area kept clear of the screen's
// edges, labels in both languages, and buttons big enough for a finger.
//
// Sizes. A landscape phone's screen is about 65 mm high, so on a 1080-unit-high canvas a
// touch target of 9 mm is 150 units tall whatever the phone's resolution; tablets are
// larger. Every button and row here is BUTTON_HEIGHT tall.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}  // namespace Engine::UI
namespace Vorlaine::Localization {
class TextTable;
}
namespace Vorlaine::Shooter {
class ButtonSelection;
}

namespace Vorlaine::Content::UiKit {

inline constexpr float PHONE_SCREEN_HEIGHT_MM = 65;
inline constexpr float MIN_TOUCH_MM = 9;
inline constexpr float CANVAS_HEIGHT = 1080;
inline constexpr float BUTTON_HEIGHT = 152;
inline constexpr float CORNER = 28;  // the radius of a button's corners
// Kept clear of the screen's edges (rounded corners, a camera notch).
inline constexpr glm::vec2 SAFE_MARGIN{96, 48};

inline const Engine::Color BACKDROP{0.02f, 0.02f, 0.06f, 0.82f};
inline const Engine::Color ACCENT{0.35f, 0.85f, 1.0f, 1};
inline const Engine::Color DIM{1, 1, 1, 0.6f};

// A screen's canvas at the root of the scene, hidden until its state shows it, laid out on
// 1080 units of height (the width follows the window's shape).
Engine::GameObject& Canvas(Engine::Scene& scene, const char* name, int sortOrder);
// A child of `parent` anchored at `anchor` (fractions of the parent), `position` from it.
Engine::UI::RectTransform& Rect(Engine::Scene& scene, Engine::GameObject& parent, const char* name, glm::vec2 anchor,
                                glm::vec2 position, glm::vec2 size);
// A child filling `parent`, inset by `margin` on each side.
Engine::UI::RectTransform& Fill(Engine::Scene& scene, Engine::GameObject& parent, const char* name,
                                glm::vec2 margin = {0, 0});
// The full-screen dark panel behind a screen and, on it, the safe area to build in.
Engine::GameObject& Backdrop(Engine::Scene& scene, Engine::GameObject& canvas, const Engine::Color& color = BACKDROP);
Engine::GameObject& SafeArea(Engine::Scene& scene, Engine::GameObject& backdrop);

// A centred label that takes no pointer rays.
Engine::UI::Text& Label(Engine::Scene& scene, Engine::GameObject& parent, const char* name, glm::vec2 position,
                        glm::vec2 size, float fontSize);
// A label showing `key` of the text table in the current language.
Engine::UI::Text& LocalizedLabel(Engine::Scene& scene, Engine::GameObject& parent, const char* name, glm::vec2 position,
                                 glm::vec2 size, float fontSize, const Localization::TextTable& texts,
                                 std::string_view key);
void Localize(Engine::UI::Text& text, const Localization::TextTable& texts, std::string_view key);

// A menu button captioned by `key` in both languages, with the click sound unless its
// action plays one of its own.
Shooter::ButtonSelection& MenuButton(Engine::Scene& scene, Engine::GameObject& parent, const char* name,
                                     glm::vec2 position, float width, const Localization::TextTable& texts,
                                     std::string_view key, bool clickSound = true);
// Calls `method` of `target` on each click of the button on `button`'s object, for as long
// as the target exists.
template <class T>
void OnClick(Engine::Component& button, T& target, void (T::*method)());

}  // namespace Vorlaine::Content::UiKit

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

template <class T>
void Vorlaine::Content::UiKit::OnClick(Engine::Component& button, T& target, void (T::*method)()) {
  Engine::Ref<T> ref(target);
  button.GetGameObject().GetComponent<Engine::UI::Button>()->OnClick.Subscribe([ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  });
}
