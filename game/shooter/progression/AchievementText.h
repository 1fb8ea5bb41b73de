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

AchievementWording WordingOf(std::string_view identifier, const std::vector<SpaceShipData>& ships);

}  // namespace Vorlaine::Shooter
