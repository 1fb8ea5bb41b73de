#pragma once
// Reads the passive skills from their asset file.
//
// assets/skills.json: { "skills": [ { "SkillID", "SkillKind", "SkillSprite", "SkillName",
// "SkillName_FR", "SkillDescription", "SkillDescription_FR", "LevelMax", "LevelUpValue",
// "Cost" }, ... ] }. A file that breaks a rule (an ID outside 0..11 or used twice, arrays
// that are not LevelMax + 1 long, a missing text) is refused whole, with an error naming the
// file, the entry and the field, so a run never starts with half its skills.
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "game/shooter/skills/BaseSkillData.h"

namespace Vorlaine::Shooter::Skills {

class SkillAssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<BaseSkillData> LoadSkillAssets(const std::filesystem::path& file);

}  // namespace Vorlaine::Shooter::Skills
