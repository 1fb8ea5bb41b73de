#include "game/shooter/skills/BaseSkill.h"

#include "game/core/DataManager.h"

namespace Vorlaine::Shooter::Skills {

float BaseSkill::LevelValue() const {
  const int level = Core::DataManager::Instance->Data().SkillLevels.at(m_ID);
  return m_Data->LevelUpValue.at(level);
}

}  // namespace Vorlaine::Shooter::Skills
