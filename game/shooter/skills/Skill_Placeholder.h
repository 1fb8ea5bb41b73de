#pragma once
// Fills a skill slot and does nothing.
#include "game/shooter/skills/BaseSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_Placeholder : public BaseSkill {
 public:
  void Trigger() override {}

 protected:
  void Subscribe() override {}
  void UnSubscribe() override {}
};

}  // namespace Vorlaine::Shooter::Skills
