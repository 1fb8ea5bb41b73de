#pragma once
// A skill whose value is a whole-percent chance handed to the part that rolls it; a chance c
// succeeds when c is above a whole number drawn from 0 to 100, with probability c/101.
#include "game/shooter/skills/ModifierSkill.h"

namespace Vorlaine::Shooter::Skills {

class ChanceSkill : public ModifierSkill {
 public:
  float m_Chance = 0;

 protected:
  void Apply(float value) final {
    m_Chance = static_cast<float>(Whole(value));
    HandChance(m_Chance);
  }
  virtual void HandChance(float chance) = 0;
};

}  // namespace Vorlaine::Shooter::Skills
