#pragma once
// Each dash opens a double-damage window of the level's whole seconds (none below 0.1 s).
#include "game/shooter/skills/ReactionSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_DamageAfterDash : public ReactionSkill {
 public:
  float m_Duration = 0;

  void Activate();

 protected:
  void Subscribe() override;
};

}  // namespace Vorlaine::Shooter::Skills
