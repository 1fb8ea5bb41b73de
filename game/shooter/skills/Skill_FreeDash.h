#pragma once
// Chance that a dash costs no charge; the dash gauge rolls it.
#include "game/shooter/skills/ChanceSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_FreeDash : public ChanceSkill {
 protected:
  void HandChance(float chance) override;
};

}  // namespace Vorlaine::Shooter::Skills
