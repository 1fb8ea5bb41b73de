/*
 * Copies the level's value unchanged into Library's CurrencyBonus; without a Library nothing is
 * written.
 */
#include "game/shooter/skills/Skill_BountyHunter.h"

#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_BountyHunter::Apply(float value) {
  if (Library::Instance) Library::Instance->CurrencyBonus = value;
}

}  // namespace Vorlaine::Shooter::Skills
