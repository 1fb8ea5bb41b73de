#pragma once
// 0.2 s into each overwhelm state, a ring of the level's number of spinning shurikens
// circles the skill until the state ends. A state that ends within those 0.2 s (a quit, a
// win) makes no ring.
#include "engine/core/ObjectTemplate.h"
#include "game/shooter/skills/ReactionSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_Shuriken : public ReactionSkill {
 public:
  static constexpr float DELAY = 0.2f;

  int m_ShurikenToCreate = 0;
  Engine::ObjectTemplate m_ShurikenCreator;

  void Trigger() override;

 protected:
  void Subscribe() override;

 private:
  void _Trigger();
};

}  // namespace Vorlaine::Shooter::Skills
