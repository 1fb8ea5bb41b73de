// One steady frame of a busy scene: 2,000 components updating, 500 tweens running (most
// looping, a hundred ending and restarting), 500 delayed calls pending (half repeating, half
// re-armed as they fire) and 200 routines waiting on time, frames and conditions, a few of
// them ending and starting again; a second run adds a pool of bullets taken and returned
// every frame. After a warm-up the frame must not touch the heap: every
// operator new and every malloc inside Frame() is counted, and any count fails the run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include "support/HeapCounter.h"

using HeapCounter::g_Counting;
using HeapCounter::g_Mallocs;
using HeapCounter::g_News;

// --- The scene ---------------------------------------------------------------------------
namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int UPDATERS = 2000;
constexpr int LOOPING_TWEENS = 400;
constexpr int RESTARTING_TWEENS = 100;
constexpr int REPEATING_CALLS = 250;
constexpr int REARMED_CALLS = 250;
constexpr int LOOPING_ROUTINES = 180;
constexpr int RESTARTING_ROUTINES = 20;
constexpr int POOLED_BULLETS = 64;
constexpr int WARM_UP_FRAMES = 600;

// Drifts inside the arena, bouncing off its edges.
class Drifter : public Component {
 public:
  void Start() override { m_Velocity = glm::vec3(Random::InsideUnitCircle() * 3.0f, 0); }
  void Update() override {
    Transform& t = GetTransform();
    glm::vec3 p = t.LocalPosition() + m_Velocity * Time::DeltaTime();
    if (p.x < -12 || p.x > 12) m_Velocity.x = -m_Velocity.x;
    if (p.y < -6.5f || p.y > 6.5f) m_Velocity.y = -m_Velocity.y;
    t.SetLocalPosition(p);
  }

 private:
  glm::vec3 m_Velocity{0};
};

// A colour and a speed for value tweens, as renderers and gameplay components have.
class Tinted : public Component {
 public:
  Color GetColor() const { return m_Color; }
  void SetColor(const Color& c) { m_Color = c; }
  float m_Speed = 0;

 private:
  Color m_Color = Color::white;
};

// Ends its tween and starts the next from the completion callback, as hit feedback does.
class Bouncer : public Component {
 public:
  void Start() override { Next(); }
  void Next() {
    Transform& t = GetTransform();
    switch (m_Round++ % 4) {
      case 0: DOScale(t, 1.2f, Random::Range(0.1f, 0.4f)).SetEase(Ease::OutBack).OnComplete([this] { Next(); }); break;
      case 1: DOPunchScale(t, glm::vec3(0.3f), 0.2f, 10, 1).OnComplete([this] { Next(); }); break;
      case 2: DOShakePosition(t, 0.2f, 0.2f, 50, 90).OnComplete([this] { Next(); }); break;
      default:
        Tweens::Sequence()
            .Append(DOScale(t, 1.1f, 0.1f))
            .Append(DOScale(t, 1.0f, 0.2f).SetDelay(0.05f))
            .OnComplete([this] { Next(); });
    }
  }

 private:
  int m_Round = 0;
};

class Ticker : public Component {
 public:
  explicit Ticker(bool repeating) : m_Repeating(repeating) {}
  void Start() override {
    if (m_Repeating) InvokeRepeating("Tick", Random::Range(0.0f, 0.5f), Random::Range(0.1f, 0.5f), [this] { ++m_Ticks; });
    else Arm();
  }
  void Arm() {
    Invoke("Tick", Random::Range(0.02f, 0.5f), [this] {
      ++m_Ticks;
      Arm();
    });
  }

 private:
  bool m_Repeating;
  int m_Ticks = 0;
};

class Pulser : public Component {
 public:
  explicit Pulser(bool restarts) : m_Restarts(restarts) {}
  void Start() override { StartCoroutine(m_Restarts ? Burst() : Loop()); }

  Routine Loop() {
    for (;;) {
      co_await WaitForSeconds(Random::Range(0.05f, 0.3f));
      ++m_Beats;
      co_await NextFrame();
      co_await WaitUntil([this] { return m_Beats % 2 == 0 || ++m_Beats > 0; });
    }
  }
  // Ends after a few beats and starts again: the routine frames are recycled.
  Routine Burst() {
    for (int i = 0; i < 3; ++i) {
      co_await WaitForSeconds(0.1f);
      ++m_Beats;
    }
    Invoke("Again", 0.05f, [this] { StartCoroutine(Burst()); });
  }

 private:
  bool m_Restarts;
  int m_Beats = 0;
};

// A pooled bullet: taken (enabled) and returned (disabled) all the time in play. What it
// schedules on enable it undoes on disable.
class PooledBullet : public Component {
 public:
  void OnEnable() override {
    GetTransform().SetLocalScale(glm::vec3(0));
    DOScale(GetTransform(), 1.0f, 0.1f).SetEase(Ease::OutBack);
    Invoke("ReturnToPool", Random::Range(0.2f, 0.6f), [this] { GetGameObject().SetActive(false); });
    StartCoroutine(Spin());
  }
  void OnDisable() override {
    CancelInvoke();
    DOKill(GetTransform());
  }
  Routine Spin() {
    for (;;) {
      GetTransform().Rotate({0, 0, 10});
      co_await NextFrame();
    }
  }
};

// Takes one free bullet a frame, as a gun firing at 60 shots a second.
class Gun : public Component {
 public:
  std::vector<GameObject*> m_Pool;
  void Update() override {
    for (size_t i = 0; i < m_Pool.size(); ++i) {
      GameObject* b = m_Pool[(m_Next + i) % m_Pool.size()];
      if (!b->ActiveSelf()) {
        b->SetActive(true);
        m_Next = (m_Next + i + 1) % m_Pool.size();
        return;
      }
    }
  }

 private:
  size_t m_Next = 0;
};

void AddPooledGun(Scene& scene, int bullets) {
  Gun& gun = scene.CreateObject("gun").AddComponent<Gun>();
  for (int i = 0; i < bullets; ++i) {
    GameObject& b = scene.CreateObject("bullet", &gun.GetTransform());
    b.SetActive(false);
    b.AddComponent<PooledBullet>();
    gun.m_Pool.push_back(&b);
  }
  // Prewarm: every bullet out at once, so the routine frames of a full pool exist (the frame
  // recycler only asks the heap when more routines of a size are alive than ever before).
  for (GameObject* b : gun.m_Pool) b->SetActive(true);
  for (GameObject* b : gun.m_Pool) b->SetActive(false);
}

void BuildScene(Scene& scene, bool withPool) {
  Random::Seed(7);
  scene.AddSystem<TweenManager>();
  for (int i = 0; i < UPDATERS; ++i) scene.CreateObject("drifter").AddComponent<Drifter>();
  for (int i = 0; i < LOOPING_TWEENS; ++i) {
    GameObject& o = scene.CreateObject("looper");
    Transform& t = o.GetTransform();
    switch (i % 5) {
      case 0: DOLocalMoveY(t, 2.0f, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo); break;
      case 1: DOLocalRotate(t, {0, 0, 360}, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1); break;
      case 2: DOScale(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true); break;
      case 3: {
        Tinted& tint = o.AddComponent<Tinted>();
        DOFade(tint, 0.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
        break;
      }
      default: {
        Tinted& tint = o.AddComponent<Tinted>();
        Tweens::To(tint, [&tint] { return tint.m_Speed; }, [&tint](float v) { tint.m_Speed = v; }, 5.0f, 1.3f)
            .SetLoops(-1, LoopType::Restart);
      }
    }
  }
  for (int i = 0; i < RESTARTING_TWEENS; ++i) scene.CreateObject("bouncer").AddComponent<Bouncer>();
  for (int i = 0; i < REPEATING_CALLS; ++i) scene.CreateObject("ticker").AddComponent<Ticker>(true);
  for (int i = 0; i < REARMED_CALLS; ++i) scene.CreateObject("ticker").AddComponent<Ticker>(false);
  for (int i = 0; i < LOOPING_ROUTINES; ++i) scene.CreateObject("pulser").AddComponent<Pulser>(false);
  for (int i = 0; i < RESTARTING_ROUTINES; ++i) scene.CreateObject("pulser").AddComponent<Pulser>(true);
  if (withPool) AddPooledGun(scene, POOLED_BULLETS);
  for (int i = 0; i < WARM_UP_FRAMES; ++i) scene.Frame(FRAME);
}

void RunFrames(benchmark::State& state, bool withPool) {
  auto scene = std::make_unique<Scene>();
  BuildScene(*scene, withPool);
  size_t frames = 0;
  g_News = 0;
  g_Mallocs = 0;
  for (auto _ : state) {
    g_Counting.store(true, std::memory_order_relaxed);
    scene->Frame(FRAME);
    g_Counting.store(false, std::memory_order_relaxed);
    ++frames;
  }
  const TweenManager* tweens = scene->GetSystem<TweenManager>();
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_News), benchmark::Counter::kAvgIterations);
  state.counters["mallocs_per_frame"] =
      benchmark::Counter(static_cast<double>(g_Mallocs), benchmark::Counter::kAvgIterations);
  state.counters["tweens"] = static_cast<double>(tweens->ActiveCount());
  state.counters["calls"] = static_cast<double>(scene->Calls().PendingCount());
  state.counters["routines"] = static_cast<double>(scene->Routines().RunningCount());
  if (g_News > 0 || g_Mallocs > 0) {
    const std::string why = "steady frames allocated: " + std::to_string(g_News.load()) + " new, " +
                            std::to_string(g_Mallocs.load()) + " malloc in " + std::to_string(frames) + " frames";
    state.SkipWithError(why.c_str());
  }
  scene.reset();
}

void BM_SteadyFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_SteadyFrame);

// The same with a pool of bullets taken and returned every frame.
void BM_SteadyFrameWithPool(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_SteadyFrameWithPool);

}  // namespace

BENCHMARK_MAIN();
