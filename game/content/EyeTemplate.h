#pragma once
// The Eye's fight: the eye (a sclera in a ring, a pupil, two rings of spinning triangles, a
// spiked crown from its second phase), its beam on a pivot, the vanish and return effects,
// the places it reappears at (faint marks on the floor), the obstacles its beam stops at
// (the arena's walls and two prisms, on layer 12), its asteroid field patterns, the title
// banner and white screen, and the pooled blasts of the beam.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

inline constexpr int EYE_LIFE = 190;

// Where the eye comes back after an asteroid field, in the arena.
std::vector<glm::vec2> EyePlaces();
// The prisms the beam stops at, besides the walls.
std::vector<glm::vec2> EyePrisms();

// The whole fight, spawned where a wave part stands.
Engine::ObjectTemplate EyeTemplate();
Engine::ObjectTemplate EyeExplosionTemplate();  // EYE_EXPLOSION

std::vector<PoolData> EyePools();

}  // namespace Vorlaine::Content
