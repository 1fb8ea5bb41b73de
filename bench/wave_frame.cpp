// One frame of the busiest wave scene in the real game: the ship circles the arena firing
// continuously into a crowd that the waves' largest mixes produce (36 followers, 8 shooters with their rings of
// bullets, 6 protectors), kept at that size as enemies die, with every hit, death, shake
// and bullet trail on. The ship ignores what touches it (a hit, which costs a life, is an
// event of a run, not its steady play), so the run goes on. Headless, so it measures the
// simulation, not the GPU. After a warm-up the frame must not touch the heap: every
// operator new and malloc inside it is counted.
#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "support/HeapCounter.h"

namespace {

using namespace Vorlaine;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

constexpr float FRAME = 1.0f / 60.0f;

struct Crowd {
  PoolType type;
  int alive;
};
constexpr Crowd CROWD[] = {{PoolType::ENEMY_DEFAULT, 36}, {PoolType::ENEMY_DISTANCE, 8}, {PoolType::ENEMY_SHIELD, 6}};

// Flies the ship round a circle through the movement joystick, and sends a new enemy in
// from the arena's edge for every one that dies.
class Reinforcements : public Engine::Component {
 public:
  static constexpr float TURN_RATE = 1.5f;  // radians per second: a circle of about 6 units

  void Update() override {
    m_Angle += TURN_RATE * FRAME;
    auto& stick = *Shooter::InputManager::Instance->m_MovementJoystick;
    stick.AnchorOnScreen({480, 540});
    stick.MoveTo(glm::vec2(480, 540) + glm::vec2(-std::sin(m_Angle), std::cos(m_Angle)) * stick.m_MaxRadius);
    Shooter::PlayerBehaviour::Instance->m_Invincible = true;
    for (const Crowd& c : CROWD) {
      while (PoolManager::Instance->PoolField(c.type)->BusyCount() < c.alive) {
        Engine::GameObject* enemy = PoolManager::Instance->PoolTake(c.type);
        if (!enemy) return;
        const glm::vec2 edge = glm::normalize(Engine::Random::OnUnitCircle()) * glm::vec2(11, 5.5f);
        enemy->GetTransform().SetPosition(glm::vec3(edge, 0));
      }
    }
  }

 private:
  float m_Angle = 0;
};

int Busy(PoolType type) { return PoolManager::Instance->PoolField(type)->BusyCount(); }

void BM_BusiestWaveFrame(benchmark::State& state) {
  Engine::Log::SetQuiet(true);
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  auto audio = Module::Audio::GameAudio::OpenDevice(true);
  Content::GameContent content = Content::LoadGameContent();
  // The run's one wave is the largest the waves hold (the Mole's last); the crowd then
  // stays at the largest mix.
  content.ships[0].Waves = {content.ships[2].Waves.back()};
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
  scene.CreateObject("Reinforcements").AddComponent<Reinforcements>();
  scene.FindObjectOfType<Shooter::ShootBehaviour>()->m_OverwhelmPerShoot = 0;
  // A minute of play: every pooled effect has been played once (its first play sizes its
  // particles) and every list has grown to what the crowd needs.
  for (int i = 0; i < 60 * 60; ++i) scene.Frame(FRAME);

  long frames = 0;
  double stages[static_cast<int>(Engine::FrameStage::Count)] = {};
  double enemyBullets = 0, playerBullets = 0, contacts = 0;
  HeapCounter::Start();
  for (auto _ : state) {
    scene.Frame(FRAME);
    ++frames;
    for (int i = 0; i < static_cast<int>(Engine::FrameStage::Count); ++i)
      stages[i] += scene.StageSeconds(static_cast<Engine::FrameStage>(i));
    enemyBullets += Busy(PoolType::BULLET_ENEMY);
    playerBullets += Busy(PoolType::BULLET_DEFAULT);
    contacts += Engine::PhysicsWorld::Of(scene).TouchingContactCount();
  }
  HeapCounter::Stop();
  const char* names[] = {"us_input", "us_start", "us_fixed", "us_update", "us_scheduled", "us_tweens", "us_late", "us_render", "us_end"};
  for (int i = 0; i < static_cast<int>(Engine::FrameStage::Count); ++i)
    state.counters[names[i]] = stages[i] * 1e6 / double(frames);
  int enemies = 0;
  for (const Crowd& c : CROWD) enemies += Busy(c.type);
  state.counters["enemies"] = enemies;
  state.counters["enemy_bullets"] = enemyBullets / double(frames);
  state.counters["player_bullets"] = playerBullets / double(frames);
  state.counters["contacts"] = contacts / double(frames);
  state.counters["allocs_per_frame"] = double(HeapCounter::News()) / double(frames);
  state.counters["mallocs_per_frame"] = double(HeapCounter::Mallocs()) / double(frames);
  if (HeapCounter::News() + HeapCounter::Mallocs() > 0) state.SkipWithError("steady play touched the heap");
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_BusiestWaveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
