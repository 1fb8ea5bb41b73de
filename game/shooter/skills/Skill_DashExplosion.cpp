/*
 * Schedules the shared skill blast after each dash, with a knock-out and no damage.
 */
#include "game/shooter/skills/Skill_DashExplosion.h"

#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter::Skills {

void Skill_DashExplosion::Subscribe() {
  m_RepulsionRadius = LevelValue();
  if (PlayerBehaviour::Instance) SubscribeTo(PlayerBehaviour::Instance->OnDash, [this] { Activate(); });
}

void Skill_DashExplosion::Activate() {
  // A radius of 0 means no blast, so the timer is not started and there is no sound or shake
  // either.
  if (m_RepulsionRadius != 0) Invoke("_Activate", DELAY, [this] { _Activate(); });
}

void Skill_DashExplosion::_Activate() {
  SkillBlastAt(*this, Shooter2D::AudioEvents::DashExplosion, m_Explosion, m_RepulsionRadius, {.knockOut = KNOCK_OUT});
}

}  // namespace Vorlaine::Shooter::Skills
