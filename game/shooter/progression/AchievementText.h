#pragma once
// What the player reads of an achievement: its name and how to unlock it, in the record's
// language, with the ship, time and counts its rule names filled in.
#include <string>
#include <string_view>
#include <vector>

namespace Vorlaine::Shooter {

struct SpaceShipData;

struct AchievementWording {
  std::string name;
  std::string description;
};

// `ships` (may be null) give the names and times the rules of FAST_n and UNLOCK_n name.
AchievementWording WordingOf(std::string_view identifier, const std::vector<SpaceShipData>* ships);

}  // namespace Vorlaine::Shooter
