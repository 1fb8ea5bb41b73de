/*
 * Looks up a skill's level value and whether it sits under the ship.
 */
#include "game/shooter/skills/BaseSkill.h"

#include "engine/core/GameObject.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/SavedSkillLevel.h"

namespace Vorlaine::Shooter::Skills {

// Needs SetData first; at() throws when the saved level has no entry.
float BaseSkill::LevelValue() const { return m_Data->LevelUpValue.at(static_cast<size_t>(SavedSkillLevel(*m_Data))); }

bool BaseSkill::UnderPlayerShip() const { return GetGameObject().GetComponentInParent<PlayerBehaviour>() != nullptr; }

}  // namespace Vorlaine::Shooter::Skills
