/*
 * Pure lookups from a ship index to the bosses a win with it counts for, and from an identifier to
 * its rule number.
 */
#include "game/shooter/progression/Achievements.h"

namespace Vorlaine::Shooter::Achievements {

// The result is indexed by boss number, so slot 0 stays false. Ship 1 sets slot 4; an index
// outside 0 to 5 sets none.
std::array<bool, 6> BossesBeatenBy(int shipIndex) {
  // By ship index: Knight, Worm, Monster, Eye, Ursin; the Legend fights all five.
  constexpr int kBossOfShip[] = {1, 4, 2, 5, 3};
  std::array<bool, 6> beaten{};
  if (shipIndex == 5) beaten = {false, true, true, true, true, true};
  else if (shipIndex >= 0 && shipIndex < 5) beaten[static_cast<size_t>(kBossOfShip[shipIndex])] = true;
  return beaten;
}

int RuleCount(std::string_view identifier) {
  if (identifier == "KILL_FOLLOWER") return FOLLOWERS_TO_KILL;
  if (identifier == "KILL_PROTECTOR") return PROTECTORS_TO_KILL;
  if (identifier == "KILL_SHOOTER") return SHOOTERS_TO_KILL;
  if (identifier == "NEVER_GIVE_UP") return LOSSES_BEFORE_WIN;
  return 0;
}

}  // namespace Vorlaine::Shooter::Achievements
