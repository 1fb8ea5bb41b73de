/*
 * Passes the chance on to GuardianAngelManager through SetSpawnChance; without that manager
 * nothing is set.
 */
#include "game/shooter/skills/Skill_GuardianAngel.h"

#include "game/shooter/skills/GuardianAngelManager.h"

namespace Vorlaine::Shooter::Skills {

void Skill_GuardianAngel::HandChance(float chance) {
  if (GuardianAngelManager::Instance) GuardianAngelManager::Instance->SetSpawnChance(chance);
}

}  // namespace Vorlaine::Shooter::Skills
