// One frame of the busiest boss fights in the real game, the ship circling the arena and
// firing into a crowd of 40 wave enemies kept at that size: the Worm hurt (a ring of fifty
// bullets opening every pass, its body's volleys) and the Eye in its second phase (the
// laser's sweep with its blasts, the asteroid fields). The bosses are kept alive and in
// their last phase. Headless, so it measures the simulation, not the GPU; after a warm-up
// the frame must not touch the heap.
#include <benchmark/benchmark.h>

#include <climits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/shooter/bosses/BossEye.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WaveLoader.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/Achievements.h"
#include "game/content/WaveContent.h"
#include "support/BusyArena.h"
#include "support/HeapCounter.h"
#include "support/StageTimes.h"

namespace {

using namespace Vorlaine;
using BusyArena::Busy;
using BusyArena::Crowd;
using BusyArena::FRAME;
using Module::Pooling::PoolType;

constexpr Crowd CROWD[] = {{PoolType::ENEMY_DEFAULT, 30}, {PoolType::ENEMY_DISTANCE, 6}, {PoolType::ENEMY_SHIELD, 4}};
constexpr PoolType PILED[] = {PoolType::ENEMY_DEFAULT, PoolType::ENEMY_DISTANCE, PoolType::ENEMY_SHIELD, PoolType::BULLET_ENEMY,
                              PoolType::BULLET_WORM};
constexpr Shooter2D::AudioEvents SOUNDS[] = {Shooter2D::AudioEvents::Hit, Shooter2D::AudioEvents::Explosion, Shooter2D::AudioEvents::Shoot,
                                            Shooter2D::AudioEvents::RoarPrediction, Shooter2D::AudioEvents::EyeExplosion};
constexpr int KEPT_ALIVE = 1000000;

// Every bullet that meets the boss shows a hit, and the ship's fire into the crowd many
// deaths: the pools of those effects meet, in the warm-up, more at once than the fight
// ever shows (they go back by themselves).
void ManyHits(Engine::Scene& scene) {
  for (const auto& [effect, count] : {std::pair{PoolType::FX_ENEMY_HIT, 80}, std::pair{PoolType::FX_ENEMY_DESTROY, 40}})
    for (int i = 0; i < count; ++i) Module::Pooling::PoolManager::Instance->PoolTake(effect);
  scene.Frame(FRAME);
}

// Each achievement unlocks once in a session (stored and announced then): its one-off cost
// is paid before the steady frames are measured, as the crowd's kills would pay it anyway.
void UnlockEveryAchievement() {
  for (std::string_view id : Shooter::Achievements::IDENTIFIERS) Shooter::AchievementBook::Instance->Unlock(id);
}

// Into its last phase, then out of reach of death.
void Enrage(Shooter::Boss_Worm& worm) {
  worm.m_LifePoints = Shooter::Boss_Worm::PHASE_3_LIFE + 1;
  worm.TakeDamage(1);
  worm.m_LifePoints = KEPT_ALIVE;
}

void Enrage(Shooter::BossEye& eye) {
  eye.m_LifePoints = Shooter::BossEye::PHASE_2_LIFE + 1;
  eye.TakeDamage(1);
  eye.m_LifePoints = KEPT_ALIVE;
}

// The Eye's fields go beside it, under its level of the fight (the Worm makes none).
size_t SpawnedFields(const Shooter::Boss_Worm&) { return 0; }
size_t SpawnedFields(const Shooter::BossEye& eye) { return eye.GetTransform().Parent()->ChildCount(); }

// The fight as flown: by Vanilla with no skill, or by Shinobi with every skill at level 5 held
// in its copycat state (three clones firing beside it).
struct Flight {
  int ship = 0;
  bool maxedCopycat = false;
};

// Every skill bought at its top level before the run reads them.
void MaxEverySkill() {
  for (int& level : Core::DataManager::Instance->Data().SkillLevels) level = 5;
}

// The overwhelm state for the whole fight: a gauge that never drains.
void HoldOverwhelm(Shooter::PlayerBehaviour& ship) {
  Shooter::ShootBehaviour& gun = *ship.m_ShootBehaviour;
  gun.m_OverwhelmWaitingTime = 1e9f;
  ship.m_OverwhelmCounter = 1;
  gun.OverheatEffect();
}

template <class Boss>
void BM_BossFightFrame(benchmark::State& state, const char* boss, Flight flight = {}) {
  Engine::Log::SetQuiet(true);
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  auto audio = Module::Audio::GameAudio::OpenDevice(true);
  Content::GameContent content = Content::LoadGameContent();
  content.ships.at(flight.ship).Waves = Shooter::WaveLoader::Parse(
      std::string(R"({"Waves": [{"EnemyCount": 1, "Parts": [{"Position": [0, 0], "DelayBeforeLaunch": 0.5, "DelayBeforeAppear": 1.5, "Boss": ")") +
          boss + R"("}]}]})",
      "boss bench", Content::WaveSettings());
  Engine::AppOptions options;
  options.quickstart = true;
  options.quickstartShip = flight.ship;
  Engine::Scene scene;
  Content::GameScene::Build(scene, content, options);
  Core::DataManager::Instance->Data().FirstOverheat = true;
  if (flight.maxedCopycat) MaxEverySkill();

  auto& aim = *Shooter::InputManager::Instance->m_AimJoystick;
  aim.AnchorOnScreen({1440, 540});
  aim.MoveTo({1440 + aim.m_MaxRadius, 540});
  Shooter::PlayerBehaviour::Instance->m_Invincible = true;
  for (int i = 0; i < 60 * 6; ++i) scene.Frame(FRAME);  // the boss has appeared and grown
  Boss* fighter = scene.FindObjectOfType<Boss>();
  if (!fighter) {
    state.SkipWithError("the boss never appeared");
    return;
  }
  Enrage(*fighter);
  if (Shooter::WaveInfo::Instance) Shooter::WaveInfo::Instance->m_EnemyCount = INT_MAX;
  scene.CreateObject("Reinforcements").AddComponent<BusyArena::Reinforcements>().m_Crowd = CROWD;
  if (flight.maxedCopycat) HoldOverwhelm(*Shooter::PlayerBehaviour::Instance);
  else scene.FindObjectOfType<Shooter::ShootBehaviour>()->m_OverwhelmPerShoot = 0;
  UnlockEveryAchievement();  // their toasts come and go in the two minutes below
  // Two minutes: every attack of the boss has come several times.
  for (int i = 0; i < 60 * 120; ++i) scene.Frame(FRAME);
  BusyArena::BusiestMoment(scene, PILED, SOUNDS);
  ManyHits(scene);
  for (int i = 0; i < 60 * 10; ++i) scene.Frame(FRAME);

  StageTimes stages;
  double bossBullets = 0, enemyBullets = 0, playerBullets = 0;
  // The Eye's asteroid field is made anew each time it comes (once in about 24 s), as a wave
  // part makes its content: the frame it comes in and the next, where its salvos start, are
  // events of the fight, and their allocations are counted apart.
  size_t eventAllocations = 0;
  int eventFrames = 0, afterSpawn = 0;
  HeapCounter::Start();
  for (auto _ : state) {
    const size_t before = HeapCounter::News() + HeapCounter::Mallocs();
    const size_t fields = SpawnedFields(*fighter);
    scene.Frame(FRAME);
    if (SpawnedFields(*fighter) > fields) afterSpawn = 2;
    if (afterSpawn > 0) {
      --afterSpawn;
      ++eventFrames;
      eventAllocations += HeapCounter::News() + HeapCounter::Mallocs() - before;
    }
    stages.Add(scene);
    bossBullets += Busy(PoolType::BULLET_WORM) + Busy(PoolType::EYE_EXPLOSION);
    enemyBullets += Busy(PoolType::BULLET_ENEMY);
    playerBullets += Busy(PoolType::BULLET_DEFAULT);
  }
  HeapCounter::Stop();
  stages.Report(state);
  const double frames = double(stages.Frames());
  int enemies = 0;
  for (const Crowd& c : CROWD) enemies += Busy(c.type);
  state.counters["enemies"] = enemies;
  state.counters["boss_bullets"] = bossBullets / frames;
  state.counters["enemy_bullets"] = enemyBullets / frames;
  state.counters["player_bullets"] = playerBullets / frames;
  const size_t steady = HeapCounter::News() + HeapCounter::Mallocs() - eventAllocations;
  state.counters["allocs_per_frame"] = double(steady) / frames;
  state.counters["field_frames"] = eventFrames;
  state.counters["allocs_per_field"] = eventFrames ? double(eventAllocations) / (eventFrames / 2.0) : 0;
  if (steady > 0) state.SkipWithError("steady play touched the heap");
  Engine::Log::SetQuiet(false);
}
void BM_WormFightFrame(benchmark::State& state) { BM_BossFightFrame<Shooter::Boss_Worm>(state, "Worm"); }
void BM_EyeFightFrame(benchmark::State& state) { BM_BossFightFrame<Shooter::BossEye>(state, "Eye"); }
void BM_WormFightFrameMaxedCopycat(benchmark::State& state) {
  BM_BossFightFrame<Shooter::Boss_Worm>(state, "Worm", {3, true});
}
BENCHMARK(BM_WormFightFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WormFightFrameMaxedCopycat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EyeFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
