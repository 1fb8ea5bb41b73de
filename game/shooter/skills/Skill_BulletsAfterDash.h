#pragma once
// 0.1 s after each dash, a ring of the level's number of default bullets flies out from the
// skill's position.
#include "game/shooter/skills/ReactionSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_BulletsAfterDash : public ReactionSkill {
 public:
  static constexpr float DELAY = 0.1f;

  int m_BulletCountToInstantiate = 4;

  void Activate();

 protected:
  void Subscribe() override;

 private:
  void _Activate();
};

}  // namespace Vorlaine::Shooter::Skills
