#pragma once
// Configuration of one passive skill: its save slot, texts in both languages, its template,
// and a value and a price per level. Loaded from assets/skills.json (see SkillAssets).
#include <string>
#include <vector>

#include "engine/core/ObjectTemplate.h"

namespace Vorlaine::Shooter::Skills {

class BaseSkillData {
 public:
  int SkillID = 0;
  std::string SkillName;
  std::string SkillName_FR;
  std::string SkillSprite;  // icon name
  std::string SkillDescription;
  std::string SkillDescription_FR;
  Engine::ObjectTemplate Skill;
  std::string SkillKind;  // which skill component the template carries
  int Level = 0;
  int LevelMax = 5;
  int DefaultValue = 0;
  std::vector<float> LevelUpValue = std::vector<float>(5, 0.0f);
  std::vector<int> Cost = std::vector<int>(5, 0);

  std::string GetCurrentName() const;
  std::string GetCurrentDescription() const;
  // The price of the next level.
  int GetCost() const { return Cost.at(Level + 1); }
  bool CanBuy() const { return Level < LevelMax; }
};

// A level value in the float's plain text form: 10, 0.5, 2.5.
std::string PlainNumber(float value);

}  // namespace Vorlaine::Shooter::Skills
