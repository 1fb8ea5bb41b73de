#pragma once
// The keyed pools of the scene. The numbers are stored in editor data (a ship's bullet kind,
// a particle's pool, a spawner's type), so they never change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorlaine::Module::Pooling {

enum class PoolType : int32_t {
  BULLET_DEFAULT = 0,
  ENEMY_DEFAULT = 1,
  ENEMY_SHIELD = 2,
  ENEMY_DISTANCE = 3,
  FX_PLAYER_BULLET = 4,
  FX_ENEMY_DESTROY = 5,
  BULLET_ENEMY = 6,
  FX_ENEMY_HIT = 7,
  BLAZE_TRAIL = 8,
  BULLET_BOSS_TRIANGLE = 9,
  BULLET_DESTROYER = 10,
  FX_PLAYER_BULLET_DESTROYER = 11,
  BULLET_MINE = 12,
  FX_PLAYER_BULLET_MOLE = 13,
  BULLET_WORM = 14,
  BULLET_KNIGHT = 15,
  BULLET_WAVE = 16,
  EYE_EXPLOSION = 17,
  PIERCING_BULLET = 18,
  BOOMERANG_BULLET = 19,
  BULLET_BOSS_MONSTER = 20,
  BOUNCING_BULLET = 21,
  FX_PIERCING_BULLET = 22,
};

inline constexpr int POOL_TYPE_COUNT = 23;

// Throws std::out_of_range naming "type" for a value outside 0..22.
void CheckPoolType(PoolType type);
// The value's name as written above ("BULLET_DEFAULT").
std::string_view ToString(PoolType type);
std::optional<PoolType> PoolTypeFromName(std::string_view name);

}  // namespace Vorlaine::Module::Pooling
