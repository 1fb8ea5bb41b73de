#pragma once
// Extra invincibility after a hit: the value counts whole hundredths of a second.
#include "game/shooter/skills/ModifierSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_ImmortalDelay : public ModifierSkill {
 protected:
  void Apply(float value) override;
};

}  // namespace Vorlaine::Shooter::Skills
