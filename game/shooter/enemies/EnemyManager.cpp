/*
 * Runs the sequence of waves in step with the game state. Behave clears or restarts everything on
 * a state change, and a new run schedules CreateWave, which replaces the running wave with the
 * next one. The wave lives as this object's child, whereas content passed to TrackSpawned lives
 * elsewhere and is removed through m_Spawned.
 */
#include "game/shooter/enemies/EnemyManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;

void EnemyManager::Start() {
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

void EnemyManager::DestroyRunningWave() {
  // CreateWave clears the old wave before adding the next, so the first child is the running wave.
  if (GetTransform().ChildCount() > 0) GetScene().Destroy(GetTransform().GetChild(0)->GetGameObject());
}

void EnemyManager::Behave(State state) {
  if (state == State::PAUSE) return;
  if (state == State::MENU || state == State::RESULT) RemoveSpawnedContent();
  if (state == State::MENU) {
    CancelInvoke();
    m_WaveIndex = 0;
    DestroyRunningWave();
  }
  const State previous = GameManager::Instance->PreviousState;
  // Resuming from a pause must not restart the run at wave 0. The MENU clean-up stands above this
  // test, so quitting from the pause still clears the wave.
  if (previous == State::PAUSE) return;
  if (state == State::INGAME) {
    m_WaveIndex = 0;
    CancelInvoke();
    // A run started straight from the results still has the last run's wave.
    DestroyRunningWave();
    RemoveSpawnedContent();
    const PlayerBehaviour* ship = PlayerBehaviour::Instance;
    // Taken afresh for each run, so a change of ship brings its own waves; without ship data the
    // list is empty.
    if (ship && ship->Data) m_Waves = ship->Data->Waves;
    else m_Waves.clear();
    Invoke("CreateWave", FIRST_WAVE_DELAY, [this] { CreateWave(); });
    return;
  }
  if (previous == State::RESULT && GameManager::Instance->CurrentState != State::RESULT) {
    m_WaveIndex = 0;
    DestroyRunningWave();
  }
}

void EnemyManager::CreateWave() {
  DestroyRunningWave();
  if (m_WaveIndex != WAVE_LIMIT && m_WaveIndex < static_cast<int>(m_Waves.size())) {
    Engine::Transform& t = GetTransform();
    GetScene().Instantiate(m_Waves[static_cast<size_t>(m_WaveIndex)], t.Position(), t.Rotation(), &t);
    ++m_WaveIndex;
  }
  // The index has already moved on, so listeners get 1 for the first wave. When no wave is left
  // the event is still raised, with the index unchanged.
  OnNewWave.Raise(m_WaveIndex);
}

void EnemyManager::TrackSpawned(Engine::GameObject& content) {
  // Drops references to objects already gone, so the list does not keep growing during a long run.
  std::erase_if(m_Spawned, [](const Engine::Ref<Engine::GameObject>& r) { return !r; });
  m_Spawned.push_back(content);
}

void EnemyManager::RemoveSpawnedContent() {
  for (const Engine::Ref<Engine::GameObject>& r : m_Spawned)
    if (Engine::GameObject* o = r.Get()) GetScene().Destroy(*o);
  m_Spawned.clear();
}

}  // namespace Vorlaine::Shooter
