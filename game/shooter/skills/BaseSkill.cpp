#include "game/shooter/skills/BaseSkill.h"

#include "game/shooter/skills/SavedSkillLevel.h"

namespace Vorlaine::Shooter::Skills {

float BaseSkill::LevelValue() const { return m_Data->LevelUpValue.at(static_cast<size_t>(SavedSkillLevel(*m_Data))); }

}  // namespace Vorlaine::Shooter::Skills
