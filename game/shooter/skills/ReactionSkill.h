#pragma once
// A skill that reacts to events of the player ship (its dashes, hits, overwhelm states):
// it subscribes when it starts and cuts those subscriptions when it goes.
#include "game/shooter/skills/BaseSkill.h"

namespace Vorlaine::Shooter::Skills {

class ReactionSkill : public BaseSkill {
 public:
  void Trigger() override {}

 protected:
  void UnSubscribe() override { UnSubscribeAll(); }
};

}  // namespace Vorlaine::Shooter::Skills
