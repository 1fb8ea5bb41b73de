#pragma once
// Bullets deal double damage while the overwhelm gauge, in percent, is above the level's
// value (100 or more: never).
#include "game/shooter/skills/ModifierSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_DoubleDamageOnOverheat : public ModifierSkill {
 public:
  float m_ValueToEnableSuperShot = 100;

  void Update() override;

 protected:
  void Apply(float value) override { m_ValueToEnableSuperShot = value; }
  void UnSubscribe() override;
};

}  // namespace Vorlaine::Shooter::Skills
