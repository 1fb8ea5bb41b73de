#include "game/shooter/skills/BaseSkill.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::Skills {

float BaseSkill::LevelValue() const {
  const int stored = Core::DataManager::Instance->Data().SkillLevels.at(m_ID);
  const int level = std::clamp(stored, 0, m_Data->LevelMax);
  return m_Data->LevelUpValue.at(level);
}

bool BaseSkill::UnderPlayerShip() const { return GetGameObject().GetComponentInParent<PlayerBehaviour>() != nullptr; }

}  // namespace Vorlaine::Shooter::Skills
