/*
 * Turns an identifier into the name and description shown to the player. FAST_n and UNLOCK_n share
 * text templates that are filled from the ship list; any other identifier becomes part of its own
 * text keys.
 */
#include "game/shooter/progression/AchievementText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/Achievements.h"
#include "game/shooter/progression/ProgressionTexts.h"

namespace Vorlaine::Shooter {

namespace {

// The number after `prefix` in `identifier` ("FAST_3" -> 3), or -1.
int NumberAfter(std::string_view identifier, std::string_view prefix) {
  if (!identifier.starts_with(prefix)) return -1;
  int n = -1;
  const std::string_view digits = identifier.substr(prefix.size());
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The digits must run to the end: "FAST_3x" and a bare "FAST_" both give -1. A minus sign does
  // parse, so callers test for n >= 1.
  return error == std::errc() && end == digits.data() + digits.size() ? n : -1;
}

// Searches by the Index field, since a ship's place in the list need not match it. The result
// points into the list and lasts only as long as its elements stay put.
const SpaceShipData* ShipOf(const std::vector<SpaceShipData>* ships, int index) {
  if (ships)
    for (const SpaceShipData& ship : *ships)
      if (ship.Index == index) return &ship;
  return nullptr;
}

// A ship that is not in the list, or a null list, still gets a readable name: index 2 becomes
// "#2".
std::string ShipName(const std::vector<SpaceShipData>* ships, int index) {
  const SpaceShipData* ship = ShipOf(ships, index);
  return ship ? Pick(ship->SpaceShipName_ENG, ship->SpaceShipName_FRA) : fmt::format("#{}", index);
}

// 125 seconds gives "2:05"; the padding keeps it from reading "2:5".
std::string Minutes(int seconds) { return fmt::format("{}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

AchievementWording WordingOf(std::string_view identifier, const std::vector<SpaceShipData>* ships) {
  if (const int n = NumberAfter(identifier, "FAST_"); n >= 1) {
    // FAST_n counts from 1 and ships from 0, so FAST_3 is about ship 2. UNLOCK_n below uses n as
    // the ship index unchanged.
    const SpaceShipData* ship = ShipOf(ships, n - 1);
    const int limit = ship ? ship->TimeToGetFastAchievement : 0;
    const std::vector<std::pair<std::string_view, std::string>> slots = {{"ship", ShipName(ships, n - 1)}, {"time", Minutes(limit)}};
    return {Fill(ProgressionTexts::Get("achievement.fast.name"), slots), Fill(ProgressionTexts::Get("achievement.fast.description"), slots)};
  }
  if (const int n = NumberAfter(identifier, "UNLOCK_"); n >= 1) {
    const std::vector<std::pair<std::string_view, std::string>> slots = {{"ship", ShipName(ships, n)}};
    const char* description = n == 5 ? "achievement.unlock_5.description" : "achievement.unlock.description";
    return {Fill(ProgressionTexts::Get("achievement.unlock.name"), slots), Fill(ProgressionTexts::Get(description), slots)};
  }
  // KILL_FOLLOWER gets a count of "150" and, lowercased, the key "achievement.kill_follower.name".
  // Identifiers without a rule number get "0" in this slot.
  const std::vector<std::pair<std::string_view, std::string>> slots = {
      {"count", fmt::format("{}", Achievements::RuleCount(identifier))}};
  std::string key(identifier);
  // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
  // which a plain char can hold.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return {ProgressionTexts::Get(fmt::format("achievement.{}.name", key)),
          Fill(ProgressionTexts::Get(fmt::format("achievement.{}.description", key)), slots)};
}

}  // namespace Vorlaine::Shooter
