/*
 * Passes a duration to Library's EnableSuperShot at each dash. The duration is worked out once, on
 * subscribing, and reused for the dashes that follow.
 */
#include "game/shooter/skills/Skill_DamageAfterDash.h"

#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_DamageAfterDash::Subscribe() {
  m_Duration = static_cast<float>(Whole(LevelValue()));
  if (PlayerBehaviour::Instance) SubscribeTo(PlayerBehaviour::Instance->OnDash, [this] { Activate(); });
}

void Skill_DamageAfterDash::Activate() {
  if (Library::Instance) Library::Instance->EnableSuperShot(m_Duration);
}

}  // namespace Vorlaine::Shooter::Skills
