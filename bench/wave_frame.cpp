// One frame of the busiest wave scene in the real game: the ship circles the arena firing
// continuously into a crowd the size of the waves' largest mixes (36 followers, 8 shooters
// with their rings of bullets, 6 protectors), kept at that size as enemies die, with every
// hit, death, shake and bullet trail on. The ship ignores what touches it (a hit, which costs a life, is an
// event of a run, not its steady play), so the run goes on. Headless, so it measures the
// simulation, not the GPU. After a warm-up the frame must not touch the heap: every
// operator new and malloc inside it is counted.
#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "support/BusyArena.h"
#include "support/HeapCounter.h"
#include "support/StageTimes.h"

namespace {

using namespace Vorlaine;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

using BusyArena::Busy;
using BusyArena::Crowd;
using BusyArena::FRAME;

constexpr Crowd CROWD[] = {{PoolType::ENEMY_DEFAULT, 36}, {PoolType::ENEMY_DISTANCE, 8}, {PoolType::ENEMY_SHIELD, 6}};
constexpr PoolType PILED[] = {PoolType::ENEMY_DEFAULT, PoolType::ENEMY_DISTANCE, PoolType::ENEMY_SHIELD, PoolType::BULLET_ENEMY};
constexpr Shooter2D::AudioEvents SOUNDS[] = {Shooter2D::AudioEvents::Hit, Shooter2D::AudioEvents::Explosion, Shooter2D::AudioEvents::Shoot};

void BM_BusiestWaveFrame(benchmark::State& state) {
  Engine::Log::SetQuiet(true);
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  auto audio = Module::Audio::GameAudio::OpenDevice(true);
  Content::GameContent content = Content::LoadGameContent();
  // The run's one wave is the largest the waves hold (the Mole's last); the crowd then
  // stays at the largest mix.
  content.ships[0].Waves = {content.ships[2].Waves.at(13)};  // Mole's fourteenth, its last before the boss
  Engine::AppOptions options;
  options.quickstart = true;
  Engine::Scene scene;
  Content::GameScene::Build(scene, content, options);
  Core::DataManager::Instance->Data().FirstOverheat = true;

  // Fire to the right for the whole run, the gauge never filling.
  auto& aim = *Shooter::InputManager::Instance->m_AimJoystick;
  aim.AnchorOnScreen({1440, 540});
  aim.MoveTo({1440 + aim.m_MaxRadius, 540});
  Shooter::PlayerBehaviour::Instance->m_Invincible = true;
  for (int i = 0; i < 60 * 9; ++i) scene.Frame(FRAME);  // the wave has spawned
  // Kills no longer end the wave.
  if (Shooter::WaveInfo::Instance) Shooter::WaveInfo::Instance->m_EnemyCount = INT_MAX;
  scene.CreateObject("Reinforcements").AddComponent<BusyArena::Reinforcements>().m_Crowd = CROWD;
  scene.FindObjectOfType<Shooter::ShootBehaviour>()->m_OverwhelmPerShoot = 0;
  // Two minutes of play: every pooled effect has been played once (its first play sizes its
  // particles), and the lists that grow to their busiest moment (the sounds playing at once,
  // the routines running) have met it.
  for (int i = 0; i < 60 * 120; ++i) scene.Frame(FRAME);
  BusyArena::BusiestMoment(scene, PILED, SOUNDS);
  for (int i = 0; i < 60 * 10; ++i) scene.Frame(FRAME);

  StageTimes stages;
  double enemyBullets = 0, playerBullets = 0, contacts = 0;
  HeapCounter::Start();
  for (auto _ : state) {
    scene.Frame(FRAME);
    stages.Add(scene);
    enemyBullets += Busy(PoolType::BULLET_ENEMY);
    playerBullets += Busy(PoolType::BULLET_DEFAULT);
    contacts += Engine::PhysicsWorld::Of(scene).TouchingContactCount();
  }
  HeapCounter::Stop();
  stages.Report(state);
  const double frames = double(stages.Frames());
  int enemies = 0;
  for (const Crowd& c : CROWD) enemies += Busy(c.type);
  state.counters["enemies"] = enemies;
  state.counters["enemy_bullets"] = enemyBullets / frames;
  state.counters["player_bullets"] = playerBullets / frames;
  state.counters["contacts"] = contacts / frames;
  state.counters["allocs_per_frame"] = double(HeapCounter::News()) / frames;
  state.counters["mallocs_per_frame"] = double(HeapCounter::Mallocs()) / frames;
  if (HeapCounter::News() + HeapCounter::Mallocs() > 0) state.SkipWithError("steady play touched the heap");
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_BusiestWaveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
