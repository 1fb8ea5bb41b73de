/*
 * A timer that runs between trigger and stop and places a pooled piece at this object's position
 * each time it reaches the cooldown.
 */
#include "game/shooter/player/overwhelm/OverwhelmSkill_BlazeTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void OverwhelmSkill_BlazeTrail::TriggerOverwhelmSkill() {
  m_Counter = 0;
  m_Active = true;
}

void OverwhelmSkill_BlazeTrail::StopOverwhelmSkill() {
  m_Counter = 0;
  m_Active = false;
}

void OverwhelmSkill_BlazeTrail::Update() {
  if (!m_Active) return;
  m_Counter += Engine::Time::DeltaTime();
  if (m_Counter < m_CoolDown) return;
  if (PoolManager::Instance)
    if (Engine::GameObject* piece = PoolManager::Instance->PoolTake(PoolType::BLAZE_TRAIL))
      piece->GetTransform().SetPosition(GetTransform().Position());
  // Time past the cooldown is dropped, not carried over, and a failed take waits a full cooldown
  // too.
  m_Counter = 0;
}

}  // namespace Vorlaine::Shooter
