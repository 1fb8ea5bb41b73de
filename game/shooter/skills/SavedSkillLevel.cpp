/*
 * Reads a skill's level from the save record, with SkillID as the index, and weighs the record's
 * coins against the price of the level after it.
 */
#include "game/shooter/skills/SavedSkillLevel.h"

#include <algorithm>

#include "game/core/DataManager.h"

namespace Vorlaine::Shooter::Skills {

int SavedSkillLevel(const BaseSkillData& skill) {
  if (!Core::DataManager::Instance) return 0;
  const std::vector<int32_t>& levels = Core::DataManager::Instance->Data().SkillLevels;
  if (skill.SkillID < 0 || skill.SkillID >= static_cast<int>(levels.size())) return 0;
  return std::clamp(levels[static_cast<size_t>(skill.SkillID)], 0, skill.LevelMax);
}

bool NextLevelAffordable(const BaseSkillData& skill) {
  const int level = SavedSkillLevel(skill);
  if (level >= skill.LevelMax || !Core::DataManager::Instance) return false;
  // Cost is indexed by the level being bought: at level 2 the price is Cost[3]. The test above
  // keeps that index at or below LevelMax.
  return Core::DataManager::Instance->Data().Currency >= skill.Cost.at(static_cast<size_t>(level + 1));
}

}  // namespace Vorlaine::Shooter::Skills
