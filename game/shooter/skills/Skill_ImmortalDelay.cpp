/*
 * Stores the level's value in Library's ImmortalDelay as seconds: 50 becomes 0.5.
 */
#include "game/shooter/skills/Skill_ImmortalDelay.h"

#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_ImmortalDelay::Apply(float value) {
  if (Library::Instance) Library::Instance->ImmortalDelay = static_cast<float>(Whole(value)) / 100;
}

}  // namespace Vorlaine::Shooter::Skills
