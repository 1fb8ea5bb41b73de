/*
 * Builds an icon out of child images, one for each Part that PartsOf lists for the symbol. All the
 * geometry is in shares of the icon's size, and SetSymbol multiplies it by the real size when it
 * creates the children. Holes are not cut out: they are shapes painted in m_HoleColor and listed
 * after the shapes they sit on. The size is read only during a build, so a later resize does not
 * rescale the shapes.
 */
#include "game/shooter/progression/SkillIcon.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vorlaine::Shooter {

using Engine::Sprite;

namespace {

// One shape of a symbol, in fractions of the icon's size from its centre (its stroke too).
struct Part {
  // Its outline, where it has one, is a share of the icon too and is scaled in SetSymbol.
  Sprite sprite;
  glm::vec2 at{0};
  glm::vec2 size{1};
  // Turn around the z axis.
  float degrees = 0;
  // Painted in m_HoleColor instead of m_Color.
  bool hole = false;
};

// Spaces the circles evenly by angle, starting on the right: with 8 circles at radius 0.32, number
// 0 lies at (0.32, 0) and number 2, a quarter turn on, at (0, 0.32).
std::vector<Part> Ring(int count, float radius, float size) {
  std::vector<Part> parts;
  for (int i = 0; i < count; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    parts.push_back({Sprite::Circle(), {radius * std::cos(a), radius * std::sin(a)}, {size, size}});
  }
  return parts;
}

// An unknown name gives an empty list, which SetSymbol takes as the signal to draw its fallback
// disc.
std::vector<Part> PartsOf(std::string_view symbol) {
  const Sprite tri = Sprite::Triangle();
  if (symbol == "rate")
    return {{tri, {-0.26f, 0}, {0.3f, 0.34f}, -90}, {tri, {0, 0}, {0.3f, 0.34f}, -90}, {tri, {0.26f, 0}, {0.3f, 0.34f}, -90}};
  if (symbol == "shield")
    return {{Sprite::Polygon(6).Outlined(0.1f), {0, 0}, {0.85f, 0.85f}}, {Sprite::Polygon(6), {0, 0}, {0.45f, 0.45f}}};
  // A triangle on the right with three bars to its left, the middle one set further back.
  if (symbol == "dash")
    return {{tri, {0.2f, 0}, {0.42f, 0.42f}, -90},
            {Sprite::Capsule(), {-0.2f, 0.18f}, {0.36f, 0.08f}},
            {Sprite::Capsule(), {-0.26f, 0}, {0.36f, 0.08f}},
            {Sprite::Capsule(), {-0.2f, -0.18f}, {0.36f, 0.08f}}};
  if (symbol == "angel")
    return {{Sprite::Ring(1, 0.7f), {0, 0.3f}, {0.5f, 0.2f}},
            {tri, {-0.24f, -0.06f}, {0.34f, 0.5f}, 55},
            {tri, {0.24f, -0.06f}, {0.34f, 0.5f}, -55},
            {Sprite::Circle(), {0, -0.06f}, {0.26f, 0.26f}}};
  // The two circles reach 0.14 + 0.18 = 0.32 to each side and the triangle 0.33, so the outer
  // edges nearly line up.
  if (symbol == "heart")
    return {{Sprite::Circle(), {-0.14f, 0.1f}, {0.36f, 0.36f}},
            {Sprite::Circle(), {0.14f, 0.1f}, {0.36f, 0.36f}},
            {tri, {0, -0.12f}, {0.66f, 0.48f}, 180}};
  if (symbol == "coin") return {{Sprite::Ring(1, 0.78f), {0, 0}, {0.82f, 0.82f}}, {Sprite::Circle(), {0, 0}, {0.46f, 0.46f}}};
  // The dots reach 0.32 + 0.075 = 0.395 from the centre, inside the icon's half size of 0.5.
  if (symbol == "ring") {
    std::vector<Part> parts = Ring(8, 0.32f, 0.15f);
    parts.push_back({Sprite::Circle(), {0, 0}, {0.2f, 0.2f}});
    return parts;
  }
  if (symbol == "power") return {{tri, {0, 0.17f}, {0.55f, 0.34f}}, {tri, {0, -0.17f}, {0.55f, 0.34f}}};
  if (symbol == "blast") return {{Sprite::Star(8, 0.45f), {0, 0}, {0.88f, 0.88f}}, {Sprite::Circle(), {0, 0}, {0.2f, 0.2f}, 0, true}};
  if (symbol == "skull")
    return {{Sprite::Circle(), {0, 0.08f}, {0.62f, 0.6f}},
            {Sprite::Box({1, 1}, 0.1f), {0, -0.24f}, {0.34f, 0.2f}},
            {Sprite::Circle(), {-0.13f, 0.06f}, {0.16f, 0.16f}, 0, true},
            {Sprite::Circle(), {0.13f, 0.06f}, {0.16f, 0.16f}, 0, true}};
  if (symbol == "flame")
    return {{tri, {0, 0.14f}, {0.46f, 0.6f}}, {Sprite::Circle(), {0, -0.12f}, {0.5f, 0.5f}}, {Sprite::Circle(), {0, -0.16f}, {0.2f, 0.2f}, 0, true}};
  if (symbol == "shuriken")
    return {{Sprite::Star(4, 0.28f), {0, 0}, {0.9f, 0.9f}, 45}, {Sprite::Circle(), {0, 0}, {0.16f, 0.16f}, 0, true}};
  return {};
}

}  // namespace

void SkillIcon::SetSymbol(std::string_view symbol) {
  // The same name is not rebuilt while its shapes exist, so the colours must be set before the
  // first call; changing them later has no effect on an unchanged symbol. An unknown name is
  // remembered too, so its warning is not repeated on each refresh.
  if (symbol == m_Symbol && GetTransform().ChildCount() > 0) return;
  m_Symbol = symbol;
  Engine::Scene& scene = GetScene();
  const auto& old = GetTransform().Children();
  // Going from last to first keeps the remaining indices valid even if a destroyed child leaves
  // the list at once.
  for (size_t i = old.size(); i-- > 0;) scene.Destroy(old[i]->GetGameObject());
  std::vector<Part> parts = PartsOf(symbol);
  if (parts.empty()) {
    Engine::Log::Warning("SkillIcon", "no symbol named '{}'; drawn as a disc", symbol);
    parts = {{Sprite::Circle(), {0, 0}, {0.7f, 0.7f}}};
  }
  const glm::vec2 size = Engine::UI::RequireRectTransform(GetGameObject()).SizeDelta();
  for (const Part& part : parts) {
    Engine::GameObject& shape = scene.CreateObject("Shape", &GetTransform());
    Engine::UI::RectTransform& rt = Engine::UI::RequireRectTransform(shape);
    rt.SetAnchoredPosition(part.at * size);
    // In an icon 100 wide, a part at 0.2 with a width of 0.42 is placed 20 from the centre and is
    // 42 wide.
    rt.SetSizeDelta(part.size * size);
    shape.GetTransform().SetLocalEulerAngles({0, 0, part.degrees});
    auto& image = shape.AddComponent<Engine::UI::Image>();
    Sprite sprite = part.sprite;
    // Scaled on a copy, by the width alone: 0.1 in an icon 100 wide is a stroke of 10.
    sprite.outline *= size.x;  // strokes are given as shares of the icon
    image.SetSprite(sprite);
    image.SetColor(part.hole ? m_HoleColor : m_Color);
    // The shapes are decoration and must not catch the pointer in place of the tile.
    image.SetRaycastTarget(false);
  }
}

}  // namespace Vorlaine::Shooter
