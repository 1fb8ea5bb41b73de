/*
 * Plays the sound, shake and explosion effect, then deals the blast, all in the trigger call, so
 * there is nothing to undo at the stop.
 */
#include "game/shooter/player/overwhelm/OverwhelmSkill_SuperNova.h"

#include "game/module/audio/AudioManager.h"
#include "engine/core/Transform.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter {

void OverwhelmSkill_SuperNova::TriggerOverwhelmSkill() {
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::SuperNova);
  Skills::ShakeForSkill();
  // Effect and blast share this one centre; without a player it falls back to this object's
  // position.
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : GetTransform().Position();
  Skills::SpawnSkillEffect(GetScene(), m_PS_Explosion, ship);
  Skills::Blast(ship, m_RepulsionRadius, GetTransform(), {.damage = DAMAGE});
}

}  // namespace Vorlaine::Shooter
