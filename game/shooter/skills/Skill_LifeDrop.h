#pragma once
// Chance that a dying wave enemy drops a life pick-up.
#include "game/shooter/skills/ChanceSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_LifeDrop : public ChanceSkill {
 protected:
  void HandChance(float chance) override;
};

}  // namespace Vorlaine::Shooter::Skills
