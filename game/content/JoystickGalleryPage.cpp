/*
 * Adds a gallery page showing the stretched joystick at rest and at two pulls. JoystickPage turns
 * each row of its table, a touch point, an angle and a ratio, into a finger position, and Band
 * works back from the two points to the rect, the rotation and the material's ratio. Captions are
 * placed from the same points, so a row can be changed without touching the layout.
 */
#include "game/content/JoystickGalleryPage.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternions.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGallery.h"
#include "game/content/StretchedJoystickLook.h"

namespace Vorlaine::Content {
namespace {

constexpr float WIDTH = 110;  // the unstretched size, canvas units
const Engine::Color BAND(0.35f, 0.85f, 1.0f);
const Engine::Color MARK(1.0f, 0.82f, 0.24f);

Engine::GameObject& Element(Engine::Scene& scene, Engine::GameObject& canvas, const std::string& name, glm::vec2 at,
                            glm::vec2 size) {
  Engine::GameObject& o = scene.CreateObject(name, &canvas.GetTransform());
  auto& rt = Engine::UI::RequireRectTransform(o);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return o;
}

void Caption(Engine::Scene& scene, Engine::GameObject& canvas, const std::string& text, glm::vec2 at, float size) {
  auto& label = Element(scene, canvas, "Caption", at, {900, size * 1.5f}).AddComponent<Engine::UI::Text>();
  label.SetFont(Engine::UI::Font::Wording());
  label.SetFontSize(size);
  label.SetText(text);
  label.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
}

// The band from `touch` to `finger` as the joystick lays it out: its rect is one width wide
// and the stretch plus one width long, starting half a width behind the touch.
void Band(Engine::Scene& scene, Engine::GameObject& canvas, glm::vec2 touch, glm::vec2 finger) {
  const glm::vec2 q = finger - touch;
  const float length = glm::length(q);
  // At rest the two points coincide and there is no direction to normalise, so the band points
  // straight up.
  const glm::vec2 up = length > 0 ? q / length : glm::vec2(0, 1);
  // With a stretch of 275 the rect is 385 long: it starts 55 behind the touch and ends 55 past the
  // finger, leaving half a width around each point.
  Engine::GameObject& o = Element(scene, canvas, "Stretch", touch - up * WIDTH * 0.5f, {WIDTH, WIDTH + length});
  auto& rt = Engine::UI::RequireRectTransform(o);
  // With the pivot in the middle of the bottom edge, the position above is where the band starts,
  // and the rotation below swings it around that point.
  rt.SetPivot({0.5f, 0});
  // Keeps the rect facing along z and turns its y axis to the direction of the drag.
  o.GetTransform().SetRotation(Engine::Quaternions::LookRotation({0, 0, 1}, {up, 0}));
  auto& image = o.AddComponent<Engine::UI::Image>();
  image.SetColor(BAND);
  image.SetMaterial(MakeStretchedJoystickMaterial());
  // Length over width, which must match the rect: 385 / 110 gives 3.5, and a band at rest gives 1.
  image.GetMaterial()->SetFloat("_Ratio", (WIDTH + length) / WIDTH);
  for (const glm::vec2 at : {touch, finger}) {
    auto& mark = Element(scene, canvas, "Mark", at, {10, 10}).AddComponent<Engine::UI::Image>();
    mark.SetSprite(Engine::Sprite::Circle());
    mark.SetColor(MARK);
  }
}

void JoystickPage(Engine::Scene& scene, Engine::GameObject& canvas) {
  Caption(scene, canvas, "Joystick étirable", {0, 470}, 56);
  const struct {
    const char* caption;
    glm::vec2 touch;
    float degrees;  // direction of the drag, counter-clockwise from the right
    float ratio;    // height over width
  } bands[] = {
      {"au repos", {-640, 0}, 90, 1},
      {"étiré ×3,5 vers le haut à droite", {-250, -250}, 57, 3.5f},
      {"étiré ×6 vers la gauche", {760, -40}, 184, 6},
  };
  for (const auto& b : bands) {
    const float angle = glm::radians(b.degrees);
    // The reverse of the ratio set in Band: 3.5 becomes a drag of 2.5 widths, 275 units, and 1
    // puts the finger on the touch.
    const glm::vec2 finger = b.touch + glm::vec2(std::cos(angle), std::sin(angle)) * (b.ratio - 1) * WIDTH;
    Band(scene, canvas, b.touch, finger);
    const glm::vec2 middle = (b.touch + finger) * 0.5f;
    // Measured from the lower of the two points, so the text clears the band whichever way it
    // leans: 55 for the rounded end and 55 more. The second band's touch at -250 puts its caption
    // at -360.
    Caption(scene, canvas, b.caption, {middle.x, std::min(b.touch.y, finger.y) - 110}, 28);
  }
}

}  // namespace

void AddJoystickGalleryPage() {
  // A static local is initialised once, so calling this function again does not add the page
  // twice.
  static const bool added = [] {
    Engine::UI::AddUiGalleryPage("ui_joystick.png", JoystickPage);
    return true;
  }();
  (void)added;
}

}  // namespace Vorlaine::Content
