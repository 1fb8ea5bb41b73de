#pragma once
// The "Enemies" content of a wave part: pooled enemies placed in formations around the
// part's position. In a wave file:
//   "Enemies": [
//     {"Kind": "Follower", "Offset": [0, 1]},                    one enemy
//     {"Kind": "Follower", "Count": 6, "Radius": 1.5},            a ring, the first at +x
//     {"Kind": "Shooter", "Count": 3, "Step": [0, 2.5]},          a line centred on Offset
//     {"Kind": "Protector", "Count": 4, "Radius": 2, "Angle": 45}
//   ]
// Kind is Follower, Shooter or Protector; Count (1 by default) over 1 takes exactly one of
// Radius or Step; Offset ([0, 0] by default) is the formation's centre from the part. Every
// enemy must stand where enemies may go: inside the arena, CLAMP_MARGIN from its edges.
//
// The group spawned is a short-lived object (WaveBehaviour) holding one PoolSpawner per
// enemy; each takes an enemy of its kind from its pool where it stands.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/module/pooling/PoolType.h"
#include "game/shooter/enemies/WaveContentKinds.h"

namespace Vorlaine::Shooter {

struct EnemySpawn {
  Module::Pooling::PoolType type;
  glm::vec2 offset;
};

class EnemyGroup {
 public:
  static constexpr const char* ENTRY = "Enemies";
  static constexpr size_t MAX_FORMATIONS = 16;
  static constexpr int MAX_PER_FORMATION = 32;

  static void AddTo(WaveContentKinds& kinds);
  static WaveContent Read(WaveEntry& entry, const WaveContentPlace& place);
  static Engine::ObjectTemplate Template(std::vector<EnemySpawn> spawns);
};

}  // namespace Vorlaine::Shooter
