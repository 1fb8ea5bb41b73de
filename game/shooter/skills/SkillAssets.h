#pragma once
// Reads the passive skills from their asset file.
//
// assets/skills.json: { "comment": "...", "skills": [ { "SkillID", "SkillKind",
// "SkillSprite", "SkillName", "SkillName_FR", "SkillDescription", "SkillDescription_FR",
// "LevelMax", "LevelUpValue", "Cost" }, ... ] }, one skill for each of the twelve IDs.
// A file that breaks a rule (an ID outside 0..11 or used twice, a kind that is no skill,
// LevelMax outside the shop's 1..5 pips, arrays that are not LevelMax + 1 long, a value or
// a price out of range, a missing text, a field the game does not know) is refused whole,
// with an error naming the file and the field, so a run never starts with half its skills.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"
#include "game/shooter/skills/BaseSkillData.h"

namespace Vorlaine::Shooter::Skills {

using SkillAssetError = Engine::DataError;

std::vector<BaseSkillData> LoadSkillAssets(const std::filesystem::path& file);
// `source` names the text in errors.
std::vector<BaseSkillData> ParseSkillAssets(std::string_view text, const std::string& source);

}  // namespace Vorlaine::Shooter::Skills
