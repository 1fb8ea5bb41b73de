/*
 * Converts between PoolType values and their names through one table indexed by the enum's number.
 * ToString throws for a value out of range, while the reverse search returns nothing for an
 * unknown name.
 */
#include "game/module/pooling/PoolType.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Vorlaine::Module::Pooling {

namespace {
// Entry n names value n, so the order must follow the enum: entry 12 is BULLET_MINE.
constexpr std::array<std::string_view, POOL_TYPE_COUNT> POOL_TYPE_NAMES = {
    "BULLET_DEFAULT", "ENEMY_DEFAULT", "ENEMY_SHIELD", "ENEMY_DISTANCE", "FX_PLAYER_BULLET", "FX_ENEMY_DESTROY",
    "BULLET_ENEMY", "FX_ENEMY_HIT", "BLAZE_TRAIL", "BULLET_BOSS_TRIANGLE", "BULLET_DESTROYER",
    "FX_PLAYER_BULLET_DESTROYER", "BULLET_MINE", "FX_PLAYER_BULLET_MOLE", "BULLET_WORM", "BULLET_KNIGHT",
    "BULLET_WAVE", "EYE_EXPLOSION", "PIERCING_BULLET", "BOOMERANG_BULLET", "BULLET_BOSS_MONSTER",
    "BOUNCING_BULLET", "FX_PIERCING_BULLET",
};
}  // namespace

void CheckPoolType(PoolType type) {
  // The signed value lets a negative number be caught before callers cast to size_t.
  const auto value = static_cast<int32_t>(type);
  if (value < 0 || value >= POOL_TYPE_COUNT)
    throw std::out_of_range(fmt::format("type: {} is not a PoolType (0..{})", value, POOL_TYPE_COUNT - 1));
}

std::string_view ToString(PoolType type) {
  CheckPoolType(type);
  return POOL_TYPE_NAMES[static_cast<size_t>(type)];
}

// A linear search for an exact match, so case matters: bullet_default finds nothing.
std::optional<PoolType> PoolTypeFromName(std::string_view name) {
  for (size_t i = 0; i < POOL_TYPE_NAMES.size(); ++i)
    if (POOL_TYPE_NAMES[i] == name) return static_cast<PoolType>(i);
  return std::nullopt;
}

}  // namespace Vorlaine::Module::Pooling
