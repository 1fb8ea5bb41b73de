#pragma once
// Small builders the object templates share: a child object in place, a sprite on it, the
// faint additive halo that makes a neon outline read as light, and the palette's colours
// for templates built when they are spawned (after a ship, and so a palette, is chosen).
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Effects.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Content::TemplateParts {

using Content::AddChild;

inline Engine::SpriteRenderer& AddSprite(Engine::GameObject& o, const Engine::Sprite& sprite, int order,
                                         const Engine::Color& color = Engine::Color::white) {
  auto& r = o.AddComponent<Engine::SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetSortingOrder(order);
  r.SetColor(color);
  return r;
}

inline Engine::SpriteRenderer& AddGlow(Engine::GameObject& o, float diameter, int order, const Engine::Color& color) {
  auto& r = AddSprite(AddChild(o, "Glow"), SoftGlow(diameter), order, color);
  r.SetBlend(Engine::BlendMode::Additive);
  return r;
}

// The enemy side's colour and the player's, white before a palette exists.
inline Engine::Color EnemyColor() { return Shooter::DAManager::Instance ? Shooter::DAManager::Instance->SecondColor : Engine::Color::white; }
inline Engine::Color PlayerColor() { return Shooter::DAManager::Instance ? Shooter::DAManager::Instance->FirstColor : Engine::Color::white; }

}  // namespace Vorlaine::Content::TemplateParts
