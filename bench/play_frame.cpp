// One frame of play in the real scene: the ship flies and fires continuously while a spray
// keeps 300 player bullets alive, with the per-shot shake, trails and impact effects on.
// Headless, so it measures the simulation, not the GPU. After a warm-up that fills the pools
// the frame must not touch the heap: every operator new and malloc inside it is counted.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "support/HeapCounter.h"
#include "support/StageTimes.h"

namespace {

using namespace Vorlaine;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int ALIVE_BULLETS = 300;

// Keeps the arena full: slow bullets from the middle, in every direction.
class BulletSpray : public Engine::Component {
 public:
  void Update() override {
    auto& pool = *PoolManager::Instance->PoolField(PoolType::BULLET_DEFAULT);
    while (pool.BusyCount() < ALIVE_BULLETS) {
      Engine::GameObject* bullet = PoolManager::Instance->PoolTake(PoolType::BULLET_DEFAULT);
      if (!bullet) return;
      auto* b = bullet->GetComponent<Shooter::BulletBehaviour>();
      b->m_Speed = 4;
      b->m_Direction = glm::vec3(Engine::Random::OnUnitCircle(), 0);
      bullet->GetTransform().SetPosition(glm::vec3(Engine::Random::InsideUnitCircle() * 2.0f, 0));
    }
  }
};

void BM_PlayFrameFiring(benchmark::State& state) {
  Engine::Log::SetQuiet(true);
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  auto audio = Module::Audio::GameAudio::OpenDevice(true);
  Content::GameContent content = Content::LoadGameContent();
  // The ship's own fire alone: no waves come (the busiest wave has bench_wave_frame).
  content.ships[0].Waves.clear();
  Engine::AppOptions options;
  options.quickstart = true;
  Engine::Scene scene;
  Content::GameScene::Build(scene, content, options);
  Core::DataManager::Instance->Data().FirstOverheat = true;
  scene.CreateObject("Spray").AddComponent<BulletSpray>();
  for (int i = 0; i < 120; ++i) scene.Frame(FRAME);

  // Fire to the right for the whole run, the gauge never filling.
  auto& aim = *Shooter::InputManager::Instance->m_AimJoystick;
  aim.AnchorOnScreen({1440, 540});
  aim.MoveTo({1440 + aim.m_MaxRadius, 540});
  auto& gun = *scene.FindObjectOfType<Shooter::ShootBehaviour>();
  gun.m_OverwhelmPerShoot = 0;
  for (int i = 0; i < 600; ++i) scene.Frame(FRAME);

  StageTimes stages;
  HeapCounter::Start();
  for (auto _ : state) {
    scene.Frame(FRAME);
    stages.Add(scene);
  }
  HeapCounter::Stop();
  stages.Report(state);
  const double frames = double(stages.Frames());
  const auto& pool = *PoolManager::Instance->PoolField(PoolType::BULLET_DEFAULT);
  state.counters["bullets_alive"] = pool.BusyCount();
  state.counters["allocs_per_frame"] = double(HeapCounter::News()) / frames;
  state.counters["mallocs_per_frame"] = double(HeapCounter::Mallocs()) / frames;
  if (HeapCounter::News() + HeapCounter::Mallocs() > 0)
    state.SkipWithError("steady play touched the heap");
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_PlayFrameFiring)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
