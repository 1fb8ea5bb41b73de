#pragma once
// 0.1 s after each dash, a blast of the level's radius around the skill knocks the enemies
// in it out for 2 s.
#include "engine/core/ObjectTemplate.h"
#include "game/shooter/skills/ReactionSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_DashExplosion : public ReactionSkill {
 public:
  static constexpr float DELAY = 0.1f;
  static constexpr float KNOCK_OUT = 2;

  Engine::ObjectTemplate m_Explosion;
  float m_RepulsionRadius = 0;

  void Activate();

 protected:
  void Subscribe() override;

 private:
  void _Activate();
};

}  // namespace Vorlaine::Shooter::Skills
