#pragma once
// Chance that a hit costs no life; the ship's damage routine rolls it.
#include "game/shooter/skills/ChanceSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_GuardianAngel : public ChanceSkill {
 protected:
  void HandChance(float chance) override;
};

}  // namespace Vorlaine::Shooter::Skills
