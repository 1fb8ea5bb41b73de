#pragma once
// Currency bonus, in percent, added to what a run earns.
#include "game/shooter/skills/ModifierSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_BountyHunter : public ModifierSkill {
 protected:
  void Apply(float value) override;
};

}  // namespace Vorlaine::Shooter::Skills
