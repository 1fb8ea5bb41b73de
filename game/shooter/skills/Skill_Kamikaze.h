#pragma once
// Every hit the ship takes (a saved one too) sets off a blast of the level's radius around
// the skill: enemies in it are knocked out for 1 s and take 7 damage, 14 during a
// double-damage window; bosses take the damage.
#include "engine/core/ObjectTemplate.h"
#include "game/shooter/skills/ReactionSkill.h"

namespace Vorlaine::Shooter::Skills {

class Skill_Kamikaze : public ReactionSkill {
 public:
  static constexpr float KNOCK_OUT = 1;
  static constexpr int DAMAGE = 7;
  static constexpr int SUPER_SHOT_DAMAGE = 14;

  Engine::ObjectTemplate m_Explosion;
  float m_RepulsionRadius = 0;

  void Explosion();

 protected:
  void Subscribe() override;
};

}  // namespace Vorlaine::Shooter::Skills
