#pragma once
// The Worm's fight: the head (a horned hexagon with mandibles, cracked once the worm is
// hurt), six body segment templates that shrink down the body, the six areas of entry and
// exit points beyond the arena's edges (each point with the direction its pass fires
// sideways and a warning flare at the arena's edge), the title banner and white screen,
// and the pooled worm bullets.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

inline constexpr int WORM_LIFE = 470;

// The entry and exit points of the passes, in the arena; facing areas pair point by point.
struct WormAreaLayout {
  std::vector<glm::vec2> top, down, left, right, topDiag, downDiag;
};
WormAreaLayout WormAreas();

// The whole fight, spawned where a wave part stands; its points are laid out by `areas`.
Engine::ObjectTemplate WormTemplate(WormAreaLayout areas);
Engine::ObjectTemplate WormBulletTemplate();  // BULLET_WORM

std::vector<PoolData> WormPools();

}  // namespace Vorlaine::Content
