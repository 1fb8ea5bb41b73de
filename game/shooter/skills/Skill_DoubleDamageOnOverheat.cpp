/*
 * Refreshes Library's OverheatSuperShot every frame and clears it on unsubscribing, so the flag
 * does not outlive the skill.
 */
#include "game/shooter/skills/Skill_DoubleDamageOnOverheat.h"

#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter::Skills {

void Skill_DoubleDamageOnOverheat::Update() {
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  // The gauge is scaled to percent first: with a value of 80, a counter of 0.85 gives 85 and sets
  // the flag.
  if (Library::Instance && ship) Library::Instance->OverheatSuperShot = m_ValueToEnableSuperShot < ship->OverwhelmCounter() * 100;
}

void Skill_DoubleDamageOnOverheat::UnSubscribe() {
  if (Library::Instance) Library::Instance->OverheatSuperShot = false;
}

}  // namespace Vorlaine::Shooter::Skills
