/*
 * Passes the chance on to LifeDropManager through SetSpawnChance; without that manager nothing is
 * set.
 */
#include "game/shooter/skills/Skill_LifeDrop.h"

#include "game/shooter/skills/LifeDropManager.h"

namespace Vorlaine::Shooter::Skills {

void Skill_LifeDrop::HandChance(float chance) {
  if (LifeDropManager::Instance) LifeDropManager::Instance->SetSpawnChance(chance);
}

}  // namespace Vorlaine::Shooter::Skills
