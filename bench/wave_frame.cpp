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
#include "support/HeapCounter.h"
#include "support/StageTimes.h"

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

// Some lists keep the size of the busiest moment they have met: Box2D's buffer of candidate
// pairs (the crowd piles up on the ship now and then, each time a little higher) and the
// sound manager's queue of each sound's live instances (up to the sound's cap). The warm-up
// meets those moments once: the whole crowd on one spot, every sound of the scene at its cap.
void BusiestMoment(Engine::Scene& scene) {
  using Shooter2D::AudioEvents;
  for (AudioEvents sound : {AudioEvents::Hit, AudioEvents::Explosion, AudioEvents::Shoot})
    for (int i = 0; i < 10; ++i) Module::Audio::AudioManager::Play(sound);
  std::vector<Engine::Transform*> crowd;
  for (PoolType t : {PoolType::ENEMY_DEFAULT, PoolType::ENEMY_DISTANCE, PoolType::ENEMY_SHIELD, PoolType::BULLET_ENEMY})
    for (Engine::Transform* copy : PoolManager::Instance->PoolField(t)->GetTransform().Children())
      if (copy->GetGameObject().ActiveSelf()) crowd.push_back(copy);
  const glm::vec3 spot = Shooter::PlayerBehaviour::Instance->GetTransform().Position();
  for (Engine::Transform* t : crowd) t->SetPosition(spot);
  scene.Frame(FRAME);
}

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
  // Two minutes of play: every pooled effect has been played once (its first play sizes its
  // particles), and the lists that grow to their busiest moment (the sounds playing at once,
  // the routines running) have met it.
  for (int i = 0; i < 60 * 120; ++i) scene.Frame(FRAME);
  BusiestMoment(scene);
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
