// One fixed step of a busy arena: 300 player bullets, 40 enemies, 10 hazards and the ship,
// all moving, every collider a trigger with enter and stay callbacks, layered as in the game. BM_PhysicsFixedStep
// times the whole fixed stage (the objects' FixedUpdate, then the physics) and counts the heap
// allocations per step, both by a replaced global operator new and at malloc (Box2D
// allocates through malloc), after a warm-up that fills every pool. BM_PhysicsWorldStepOnly
// times the physics step alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <vector>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

#include "support/HeapCounter.h"

namespace {
// Counts every allocation of the process; the benchmark reads differences.
const bool g_CountingAll = (HeapCounter::Resume(), true);
}  // namespace

namespace {

using namespace Engine;

long g_Callbacks = 0;

// Flies in a straight line and bounces off the arena's walls, turning as it goes.
class Drift : public Component {
 public:
  Drift(glm::vec2 velocity, float spinDegrees) : m_Velocity(velocity), m_Spin(spinDegrees) { s_All.push_back(this); }
  ~Drift() override { std::erase(s_All, this); }
  static inline std::vector<Drift*> s_All;
  void FixedUpdate() override { Move(Time::FIXED_DELTA_TIME); }
  void Move(float dt) {
    Transform& t = GetTransform();
    glm::vec3 p = t.Position() + glm::vec3(m_Velocity * dt, 0);
    if (p.x < -12 || p.x > 12) m_Velocity.x = -m_Velocity.x;
    if (p.y < -6.5f || p.y > 6.5f) m_Velocity.y = -m_Velocity.y;
    t.SetPosition(p);
    if (m_Spin != 0) t.Rotate({0, 0, m_Spin * dt});
  }
  void OnTriggerEnter2D(Collider2D& other) override { g_Callbacks += other.CompareTag("Bullet") ? 1 : 2; }
  void OnTriggerStay2D(Collider2D& other) override { g_Callbacks += other.CompareTag("Enemy") ? 1 : 2; }

 private:
  glm::vec2 m_Velocity;
  float m_Spin;
};

GameObject& Spawn(Scene& scene, const char* name, const char* tag, float speed, float spin) {
  GameObject& o = scene.CreateObject(name);
  o.SetTag(tag);
  o.GetTransform().SetPosition(glm::vec2(Random::Range(-12.0f, 12.0f), Random::Range(-6.5f, 6.5f)));
  const glm::vec2 dir = Random::OnUnitCircle();
  o.AddComponent<Drift>(dir * speed, spin);
  return o;
}

// The layer matrix the game sets: bullets never meet each other or the ship firing them.
constexpr int BULLET_LAYER = 9;
constexpr int SHIP_LAYER = 11;

void BuildArena(Scene& scene) {
  Random::Seed(7);
  PhysicsWorld& physics = PhysicsWorld::Of(scene);
  physics.IgnoreLayerCollision(BULLET_LAYER, BULLET_LAYER);
  physics.IgnoreLayerCollision(BULLET_LAYER, SHIP_LAYER);
  for (int i = 0; i < 300; ++i) {
    GameObject& bullet = Spawn(scene, "Bullet", "Bullet", 20, 0);
    bullet.SetLayer(BULLET_LAYER);
    bullet.AddComponent<CircleCollider2D>(0.12f);
  }
  for (int i = 0; i < 40; ++i)
    Spawn(scene, "Enemy", "Enemy", 2.5f, 0).AddComponent<CircleCollider2D>(0.45f);
  // Hazards as the waves use them: laser fences spanning the arena and sliding across it,
  // asteroids and electric discs.
  for (int i = 0; i < 3; ++i) {
    GameObject& fence = Spawn(scene, "Laser", "Enemy", 3, 0);
    fence.AddComponent<BoxCollider2D>(i == 0 ? glm::vec2(24, 0.3f) : glm::vec2(0.3f, 13));
  }
  for (int i = 0; i < 7; ++i)
    Spawn(scene, "Asteroid", "Enemy", 6, 90).AddComponent<CircleCollider2D>(0.6f);
  const glm::vec2 hull[] = {{0, 0.4f}, {-0.3f, -0.3f}, {0.3f, -0.3f}};
  GameObject& ship = Spawn(scene, "Ship", "Player", 9, 90);
  ship.SetLayer(SHIP_LAYER);
  ship.AddComponent<PolygonCollider2D>(hull);
}

void BM_PhysicsFixedStep(benchmark::State& state) {
  Scene scene;
  BuildArena(scene);
  // Warm-up: Box2D's block pools, the contact buffers and the behaviour lists reach their
  // working size.
  for (int i = 0; i < 3000; ++i) scene.Frame(Time::FIXED_DELTA_TIME);

  PhysicsWorld& world = PhysicsWorld::Of(scene);
  long touching = 0;
  const long callbacksBefore = g_Callbacks;
  double stepSeconds = 0;
  for (auto _ : state) {
    scene.Frame(Time::FIXED_DELTA_TIME);
    stepSeconds += scene.StageSeconds(FrameStage::Fixed);
    touching += world.TouchingContactCount();
  }
  const double steps = double(state.iterations());
  state.counters["callbacks"] = double(g_Callbacks - callbacksBefore) / steps;

  // Allocations are counted over steps of their own: the benchmark's loop allocates a
  // little when it starts and stops.
  constexpr int COUNTED_STEPS = 1000;
  const long newsBefore = HeapCounter::g_News.load();
  const long mallocsBefore = HeapCounter::g_Mallocs.load();
  for (int i = 0; i < COUNTED_STEPS; ++i) scene.Frame(Time::FIXED_DELTA_TIME);
  const long news = HeapCounter::g_News.load() - newsBefore;
  const long mallocs = HeapCounter::g_Mallocs.load() - mallocsBefore;
  state.counters["new_per_step"] = double(news) / COUNTED_STEPS;
  state.counters["malloc_per_step"] = double(mallocs) / COUNTED_STEPS;

  state.counters["us_fixed_stage"] = stepSeconds / steps * 1e6;
  state.counters["contacts"] = double(touching) / steps;
  state.counters["colliders"] = world.ColliderCount();
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

// The physics alone: the objects move outside the timed part, then one world step (sync,
// Box2D, delivery of the callbacks) is timed.
void BM_PhysicsWorldStepOnly(benchmark::State& state) {
  Scene scene;
  BuildArena(scene);
  for (int i = 0; i < 3000; ++i) scene.Frame(Time::FIXED_DELTA_TIME);
  PhysicsWorld& world = PhysicsWorld::Of(scene);
  for (auto _ : state) {
    for (Drift* d : Drift::s_All) d->Move(Time::FIXED_DELTA_TIME);
    const auto start = std::chrono::steady_clock::now();
    world.OnFixedStep();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_PhysicsWorldStepOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
