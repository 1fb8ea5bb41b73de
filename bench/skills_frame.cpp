// One frame of the busiest skill play: Shinobi with every skill at the top level, held in its
// copycat state, its three clones firing piercing bullets with the fire held, four shuriken
// rings spinning (the ship's and each clone's), the double damage of a full gauge on, and a
// stream of followers kept at 40 in the arena for the bullets and blades to cut down (each
// death rolls the life drop). Headless, so it measures the simulation, not the GPU. After a
// warm-up that fills the pools the frame must not touch the heap.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "game/shooter/player/overwhelm/CopyCatBehaviour.h"
#include "game/shooter/skills/ShurikenCreator.h"
#include "support/HeapCounter.h"

namespace {

using namespace Vorlaine;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int FOLLOWERS = 40;
constexpr int SHINOBI = 3;

// Keeps followers coming from the arena's edges.
class FollowerStream : public Engine::Component {
 public:
  void Update() override {
    auto& pool = *PoolManager::Instance->PoolField(PoolType::ENEMY_DEFAULT);
    while (pool.BusyCount() < FOLLOWERS) {
      Engine::GameObject* enemy = PoolManager::Instance->PoolTake(PoolType::ENEMY_DEFAULT);
      if (!enemy) return;
      enemy->GetTransform().SetPosition(glm::vec3(Engine::Random::OnUnitCircle() * 11.0f, 0));
    }
  }
};

template <class T>
size_t InPlay(const Engine::Scene& scene) {
  static std::vector<T*> found;
  found.clear();
  scene.FindObjectsOfType(found);
  return found.size();
}

void BM_CopycatFrameWithEverySkill(benchmark::State& state) {
  Engine::Log::SetQuiet(true);
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  auto audio = Module::Audio::GameAudio::OpenDevice(true);
  Content::GameContent content = Content::LoadGameContent();
  content.ships.at(SHINOBI).Waves.clear();
  Engine::Scene scene;
  Content::GameScene::Build(scene, content, Engine::AppOptions{});
  auto& record = Core::DataManager::Instance->Data();
  record.FirstOverheat = true;
  for (int& level : record.SkillLevels) level = 5;
  for (int i = 0; i < 120; ++i) scene.Frame(FRAME);

  Shooter::PlayerBehaviour& ship = *Shooter::PlayerBehaviour::Instance;
  ship.Data = &content.ships.at(SHINOBI);
  Shooter::DAManager::Instance->ChangeDA(*ship.Data);
  Core::GameManager::Instance->InGame();
  for (int i = 0; i < 90; ++i) scene.Frame(FRAME);

  // The state for the whole run: a gauge that never drains, a ship nothing reaches.
  Shooter::ShootBehaviour& gun = *ship.m_ShootBehaviour;
  gun.m_OverwhelmWaitingTime = 1e9f;
  ship.m_Invincible = true;
  ship.m_OverwhelmCounter = 1;
  gun.OverheatEffect();
  // Fire held to the right, as a player holds the aim stick.
  auto& aim = *Shooter::InputManager::Instance->m_AimJoystick;
  aim.AnchorOnScreen({1440, 540});
  aim.MoveTo({1440 + aim.m_MaxRadius, 540});
  scene.CreateObject("Stream").AddComponent<FollowerStream>();
  for (int i = 0; i < 1800; ++i) scene.Frame(FRAME);
  if (InPlay<Shooter::CopyCatBehaviour>(scene) != 3 || InPlay<Shooter::Skills::ShurikenCreator>(scene) != 4)
    state.SkipWithError("the copycat state is not as set up");

  long frames = 0;
  double stages[static_cast<int>(Engine::FrameStage::Count)] = {};
  HeapCounter::Start();
  for (auto _ : state) {
    scene.Frame(FRAME);
    ++frames;
    for (int i = 0; i < static_cast<int>(Engine::FrameStage::Count); ++i)
      stages[i] += scene.StageSeconds(static_cast<Engine::FrameStage>(i));
  }
  HeapCounter::Stop();
  const char* names[] = {"us_input", "us_start", "us_fixed", "us_update", "us_scheduled", "us_tweens", "us_late", "us_render", "us_end"};
  for (int i = 0; i < static_cast<int>(Engine::FrameStage::Count); ++i)
    state.counters[names[i]] = stages[i] * 1e6 / double(frames);
  state.counters["bullets_alive"] = PoolManager::Instance->PoolField(gun.m_BulletType)->BusyCount();
  state.counters["followers_alive"] = PoolManager::Instance->PoolField(PoolType::ENEMY_DEFAULT)->BusyCount();
  state.counters["allocs_per_frame"] = double(HeapCounter::News()) / double(frames);
  state.counters["mallocs_per_frame"] = double(HeapCounter::Mallocs()) / double(frames);
  if (HeapCounter::News() + HeapCounter::Mallocs() > 0) state.SkipWithError("steady play touched the heap");
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_CopycatFrameWithEverySkill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
