/*
 * Runs two delayed calls in a chain for each activation: enabling schedules Play, and Play
 * schedules Return. The duration counts from Play, not from enabling, so a delay of 0.5 and a
 * duration of 4 bring the object back after 4.5 s.
 */
#include "game/module/pooling/PooledParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/module/pooling/PoolManager.h"

namespace Vorlaine::Module::Pooling {

void PooledParticle::Awake() { m_PS = GetGameObject().GetComponent<Engine::ParticleSystem>(); }

void PooledParticle::OnEnable() { Invoke("Play", m_DelayBeforePlay, [this] { Play(); }); }

// Either call may be the pending one, depending on whether Play has already run.
void PooledParticle::OnDisable() {
  CancelInvoke("Play");
  CancelInvoke("Return");
}

void PooledParticle::Play() {
  if (Engine::ParticleSystem* ps = m_PS.Get()) ps->Play();
  Invoke("Return", m_Duration, [this] { Return(); });
}

void PooledParticle::Return() {
  if (!PoolManager::Instance) {
    Engine::Log::Error("PooledParticle", "'{}' has no PoolManager to return to", GetGameObject().Name());
    return;
  }
  PoolManager::Instance->PoolReturn(m_PoolType, GetGameObject());
}

}  // namespace Vorlaine::Module::Pooling
