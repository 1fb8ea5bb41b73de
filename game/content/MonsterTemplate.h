#pragma once
// The Monster's fight: the monster (a spiked maw with an eye, a crown of spikes from its
// second phase), the portals it teleports between, marked on the floor, the places its
// claws come from on both sides, its title banner and white screen; the claw template and
// the pooled monster bullets.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

inline constexpr int MONSTER_LIFE = 180;

// The places it teleports to besides the one it appears at (place 0), in the arena.
std::vector<glm::vec2> MonsterPlaces();
// Where claws come from: beyond the top corners, so that they sweep down across the arena.
std::vector<glm::vec2> MonsterClawPlaces(bool left);

// The whole fight, spawned where a wave part stands (the monster's first place).
Engine::ObjectTemplate MonsterTemplate();
Engine::ObjectTemplate MonsterClawTemplate();
Engine::ObjectTemplate MonsterBulletTemplate();  // BULLET_BOSS_MONSTER

std::vector<PoolData> MonsterPools();

}  // namespace Vorlaine::Content
