#pragma once
// The game scene with a run of the test's own waves (or none, for a quiet arena), and
// enemies put where a test wants them, as the wave spawners put them.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/content/WaveContent.h"
#include "game/core/TimeManager.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WaveLoader.h"
#include "game/shooter/enemies/WavePart.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/ui/CanvasPause.h"
#include "support/GameSceneFixture.h"

class ArenaFixture : public GameSceneFixture {
 protected:
  using GameSceneFixture::GameSceneFixture;

  using PoolType = Vorlaine::Module::Pooling::PoolType;

  // The first ship's run plays these waves (a wave file's text), read as the game reads them.
  void UseWaves(const std::string& json, const Vorlaine::Shooter::WaveLoadSettings& settings = Vorlaine::Content::WaveSettings()) {
    content.ships.at(0).Waves = Vorlaine::Shooter::WaveLoader::Parse(json, "test waves", settings);
  }
  // A run with no waves: nothing comes but what the test places.
  void StartQuietRun() {
    content.ships.at(0).Waves.clear();
    StartRun(0);
    Step(1.2f);  // the run-start scale-in is over
  }

  Vorlaine::Shooter::EnemyManager& sequencer() { return *Vorlaine::Shooter::EnemyManager::Instance; }
  Vorlaine::Shooter::Skills::Library& library() { return *Vorlaine::Shooter::Skills::Library::Instance; }
  Vorlaine::Module::Pooling::ObjectPool& pool(PoolType type) {
    return *Vorlaine::Module::Pooling::PoolManager::Instance->PoolField(type);
  }

  // An enemy of `type` taken from its pool at `position`, as a pool spawner places it.
  template <class E = Vorlaine::Shooter::EnemyBehaviour>
  E& Spawn(PoolType type, glm::vec3 position) {
    Engine::GameObject* o = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(type);
    EXPECT_NE(o, nullptr);
    o->GetTransform().SetPosition(position);
    E* e = o->GetComponent<E>();
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // The enemies of the pools in play.
  std::vector<Vorlaine::Shooter::EnemyBehaviour*> ActiveEnemies() {
    std::vector<Vorlaine::Shooter::EnemyBehaviour*> enemies;
    for (PoolType t : {PoolType::ENEMY_DEFAULT, PoolType::ENEMY_SHIELD, PoolType::ENEMY_DISTANCE})
      pool(t).GetGameObject().GetComponentsInChildren(enemies);
    return enemies;
  }
  // Damage enough to kill, from the ship, as a bullet or a blast deals it.
  void Kill(Vorlaine::Shooter::EnemyBehaviour& enemy) { enemy.TakeDamage(ship().GetTransform(), 100); }

  // The pause and the pause screen's buttons, as a player uses them.
  void Pause() { scene.FindObjectOfType<Vorlaine::Core::PauseManager>()->TryToPause(); }
  Vorlaine::Shooter::CanvasPause& pauseScreen() { return *scene.FindObjectOfType<Vorlaine::Shooter::CanvasPause>(); }

  std::vector<Engine::ScopedConnection> listening;
};
