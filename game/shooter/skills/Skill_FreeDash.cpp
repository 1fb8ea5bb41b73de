/*
 * Passes the chance on to Library's FreeDashChance; without a Library nothing is written.
 */
#include "game/shooter/skills/Skill_FreeDash.h"

#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_FreeDash::HandChance(float chance) {
  if (Library::Instance) Library::Instance->FreeDashChance = chance;
}

}  // namespace Vorlaine::Shooter::Skills
