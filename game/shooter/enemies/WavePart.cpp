#include "game/shooter/enemies/WavePart.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/Shaker.h"

namespace Vorlaine::Shooter {

void WavePart::Update() {
  const Core::GameManager* game = Core::GameManager::Instance;
  if (!game || game->CurrentState != Core::State::INGAME) return;
  m_Counter += Engine::Time::DeltaTime();
  if (!m_Initialize) {
    if (m_Counter <= m_DelayBeforeLaunch) return;
    m_Initialize = true;
    if (Engine::ParticleSystem* ps = m_PS_Apparition.Get()) ps->Play();
    m_Counter = 0;
  } else if (!m_Spawn && m_Counter > m_DelayBeforeAppear) {
    m_Spawn = true;
    Spawn();
  }
}

void WavePart::Spawn() {
  if (Shaker::Instance) Shaker::Instance->Shake(SPAWN_SHAKE_DURATION, SPAWN_SHAKE_STRENGTH);
  Engine::GameObject& content = GetScene().Instantiate(m_WavePrefab, GetTransform().Position());
  // What a wave spawns is a root object; the sequencer keeps track of it so that leaving
  // the run clears the arena.
  if (EnemyManager::Instance) EnemyManager::Instance->TrackSpawned(content);
}

}  // namespace Vorlaine::Shooter
