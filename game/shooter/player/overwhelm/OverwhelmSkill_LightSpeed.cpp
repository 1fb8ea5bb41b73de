#include "game/shooter/player/overwhelm/OverwhelmSkill_LightSpeed.h"

#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/FX_Manager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;
using Skills::Library;

void OverwhelmSkill_LightSpeed::TriggerOverwhelmSkill() {
  if (FX_Manager::Instance) FX_Manager::Instance->LensDistorsionEffect();
  AudioManager::Play(AudioEvents::SlowDown);
  if (Library::Instance) {
    Library::Instance->EnemySpeed = ENEMY_SPEED;
    Library::Instance->EnemyRotation = ENEMY_ROTATION;
  }
  Skills::ShakeForSkill();
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (!ship) return;
  ship->OnRefillAllDashes.Raise();
  // A delayed call of the skill rather than a delayed sound, so that a state cut short (the
  // run left) takes the chime with it.
  const float duration = ship->Data ? ship->Data->OverheatDuration : 0.0f;
  Invoke("ResetTime", duration - END_WARNING, [] { AudioManager::Play(AudioEvents::ResetTime, false, 1.0f, 1.0f); });
}

void OverwhelmSkill_LightSpeed::StopOverwhelmSkill() {
  CancelInvoke("ResetTime");
  if (!Library::Instance) return;
  Library::Instance->EnemySpeed = 1;
  Library::Instance->EnemyRotation = 1;
}

}  // namespace Vorlaine::Shooter
