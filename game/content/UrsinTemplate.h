#pragma once
// The Ursin's fight: the ursin (a spiked shell around a glowing core) with its six tails,
// each a beam out to a head with a chevron that turns white-hot before it sweeps, the
// closed path of its second phase traced faintly on the floor, its title banner and white
// screen; and the pooled triangles of its rings.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

// Above the second phase's 350 and apart from it by a multiple of 4, the War Machine's
// damage: its shots reach the second phase exactly, after a first phase long enough for
// the tails to come out and sweep (80 damage).
inline constexpr int URSIN_LIFE = 430;
inline constexpr int URSIN_TAILS = 6;

// The waypoints of its second phase, a closed loop around the arena's middle.
std::vector<glm::vec2> UrsinPath();

// The whole fight, spawned where a wave part stands.
Engine::ObjectTemplate UrsinTemplate();
Engine::ObjectTemplate UrsinBulletTemplate();  // BULLET_BOSS_TRIANGLE

std::vector<PoolData> UrsinPools();

}  // namespace Vorlaine::Content
