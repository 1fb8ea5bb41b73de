#pragma once
// The Knight's fight: the knight itself (an octagon with a crest that shows which way it
// will charge, a horn and a spiky halo from its third phase), its landing places marked on
// the floor, its title banner and white screen, and the pooled knight bullets and shockwave
// rings its landings release.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

// The rectangle the charge bounces inside (x and y from minimum to maximum), where it must
// also appear.
inline constexpr glm::vec2 KNIGHT_DASH_X{-10.8f, 10.8f};
inline constexpr glm::vec2 KNIGHT_DASH_Y{-5.2f, 5.2f};
inline constexpr int KNIGHT_LIFE = 350;

// Where the knight lands, in the arena.
std::vector<glm::vec2> KnightLandingPlaces();

// The whole fight, spawned where a wave part stands.
Engine::ObjectTemplate KnightTemplate();
Engine::ObjectTemplate KnightBulletTemplate();  // BULLET_KNIGHT
Engine::ObjectTemplate ShockwaveRingTemplate();  // BULLET_WAVE

// The pools of the bosses' bullets.
std::vector<PoolData> BossPools();

}  // namespace Vorlaine::Content
