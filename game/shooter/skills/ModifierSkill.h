#pragma once
// A skill whose whole effect is one value written when the run starts, into Library or a
// small manager, and read there by the part it changes. It reacts to nothing and leaves its
// value when it goes: the next run's skills write it again.
#include "game/shooter/skills/BaseSkill.h"

namespace Vorlaine::Shooter::Skills {

class ModifierSkill : public BaseSkill {
 public:
  void Trigger() override {}

 protected:
  void Subscribe() override { Apply(LevelValue()); }
  void UnSubscribe() override {}
  virtual void Apply(float value) = 0;
};

}  // namespace Vorlaine::Shooter::Skills
