/*
 * Picks a skill's texts by language and fills the level value into its description.
 */
#include "game/shooter/skills/BaseSkillData.h"

#include <fmt/format.h>

#include "game/core/DataManager.h"

namespace Vorlaine::Shooter::Skills {
namespace {

// Without a data manager this is false, so the fields without _FR are used.
bool French() {
  return Core::DataManager::Instance && Core::DataManager::Instance->Data().CurrentLanguage == Core::Language::FRANCAIS;
}

}  // namespace

std::string PlainNumber(float value) { return fmt::format("{}", value); }

std::string BaseSkillData::GetCurrentName() const { return French() ? SkillName_FR : SkillName; }

// Each '&' in the text becomes the value: at Level 1 of 5 that of level 2, highlighted; at
// LevelMax the current one, plain.
std::string BaseSkillData::GetCurrentDescription() const {
  std::string text = French() ? SkillDescription_FR : SkillDescription;
  const std::string value = Level == LevelMax
                                ? PlainNumber(LevelUpValue.at(Level))
                                : "<color=#FFFFFF><size=40>" + PlainNumber(LevelUpValue.at(Level + 1)) + "</color></size>";
  std::string out;
  for (char c : text) {
    if (c == '&') out += value;
    else out += c;
  }
  return out;
}

}  // namespace Vorlaine::Shooter::Skills
