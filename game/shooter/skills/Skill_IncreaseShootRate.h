#pragma once
// Fire-rate bonus: the value counts whole percent.
#include "game/shooter/skills/ModifierSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_IncreaseShootRate : public ModifierSkill {
 protected:
  void Apply(float value) override;
};

}  // namespace Vorlaine::Shooter::Skills
