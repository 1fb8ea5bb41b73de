/*
 * Ties a derived skill's trigger and stop to the ship's overheat events, from Start until
 * OnDestroy.
 */
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

void BaseOverwhelmSkill::Start() {
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (!ship) return;
  m_OnOverHeat = ship->OnOverHeat.Subscribe([this] { TriggerOverwhelmSkill(); });
  m_OnEndOverHeat = ship->OnEndOverHeat.Subscribe([this] { StopOverwhelmSkill(); });
}

void BaseOverwhelmSkill::OnDestroy() {
  if (!PlayerBehaviour::Instance) return;
  // Runs even if the skill was never triggered, so each override must tolerate that.
  StopOverwhelmSkill();
  m_OnOverHeat.Disconnect();
  m_OnEndOverHeat.Disconnect();
}

}  // namespace Vorlaine::Shooter
