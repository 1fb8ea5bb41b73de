/*
 * Stores the level's value in Library's ShootRate as a fraction: 20 becomes 0.2.
 */
#include "game/shooter/skills/Skill_IncreaseShootRate.h"

#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_IncreaseShootRate::Apply(float value) {
  if (Library::Instance) Library::Instance->ShootRate = static_cast<float>(Whole(value)) / 100;
}

}  // namespace Vorlaine::Shooter::Skills
