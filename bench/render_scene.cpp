// A busy arena frame on the software rasteriser: 2,000 sprites, 20 lines, 5 particle systems
// of 200 particles and a full UI canvas (100 elements, 30 labels) over them, bloom on,
// 1280x720 offscreen. Reports time and draw calls per frame, the CPU time of the whole
// process per frame (a software rasteriser's threads included: on a busy machine it moves
// less than the wall time), and the heap: operator new per frame must stay 0 once warm (the
// GL driver's mallocs are counted apart; they are not ours).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Polyline.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderStats.h"
#include "engine/ui/BenchmarkCanvas.h"
#include "engine/ui/UiRenderPass.h"
#include "support/HeapCounter.h"

using namespace Engine;

namespace {

// Adds user and system time over the whole process, so worker threads count too: two threads busy
// for one second add two. Only the difference between two readings means anything, as start-up and
// warm-up are in the total.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The world half of the frame. Update has to run before the first Draw, because the line points
// stay at zero until it fills them in. The fixed seed below places the bodies alike in each run,
// which keeps timings comparable.
struct ArenaScene {
  struct Body {
    Sprite sprite;
    glm::vec2 position;
    float angle;
    float spin;
    Color color;
    DrawOrder order;
  };
  std::vector<Body> bodies;
  std::array<std::array<glm::vec3, 16>, 20> lines{};
  std::vector<std::unique_ptr<ParticleSimulation>> particles;
  std::array<glm::mat4, 5> emitters{};
  float time = 0;

  ArenaScene() {
    const Sprite kinds[] = {Sprite::Circle(0.3f), Sprite::Ring(0.4f), Sprite::Polygon(6, 0.35f),
                            Sprite::Triangle({0.3f, 0.4f}), Sprite::Star(5, 0.45f, 0.4f),
                            Sprite::Box({0.3f, 0.3f}, 0.08f), Sprite::Capsule({0.5f, 0.2f}),
                            Sprite::Circle(0.35f).Outlined(0.05f)};
    const Color colors[] = {{0.35f, 0.85f, 1.0f}, {1.0f, 0.35f, 0.45f}, {1.0f, 0.85f, 0.3f}, {1, 1, 1}};
    uint32_t seed = 12345;
    // The multiplication wraps modulo 2^32 by design. Dropping the low 8 bits leaves 24, which a
    // float holds exactly, so dividing by 2^24 gives a value from 0 up to but not including 1.
    const auto next = [&] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    // Braced initialisers evaluate left to right, so the four draws land in a fixed order: x in
    // -12..12, y in -6.5..6.5, angle, then spin in degrees per second. Neighbouring bodies differ
    // in shape, colour and order; 3 and 10 share no factor, so 30 different order pairs occur.
    for (int i = 0; i < 2000; ++i)
      bodies.push_back({kinds[i % 8], {next() * 24 - 12, next() * 13 - 6.5f}, next() * 360, next() * 360 - 180,
                        colors[i % 4], {i % 3, i % 10}});
    for (int i = 0; i < 5; ++i) {
      auto p = std::make_unique<ParticleSimulation>(100 + i);
      p->main.maxParticles = 200;
      p->main.startLifetime = {1.0f};
      p->main.startSpeed = {1, 3};
      p->main.startSize = {0.1f, 0.25f};
      // 400 a second living one second would need 400 places, twice the cap of 200.
      p->emission.rateOverTime = 400;  // the pool stays full
      p->colorOverLifetime.enabled = true;
      p->renderer.blend = BlendMode::Additive;
      p->Play();
      emitters[i] = glm::translate(glm::mat4(1.0f), glm::vec3(-8 + 4 * i, 0, 0));
      particles.push_back(std::move(p));
    }
  }

  void Update(float dt) {
    time += dt;
    for (Body& b : bodies) b.angle += b.spin * dt;
    for (size_t l = 0; l < lines.size(); ++l)
      for (size_t i = 0; i < lines[l].size(); ++i) {
        // Divides by 15, one less than the 16 points, so the first lands on -12 and the last on
        // 12.
        const float x = -12 + 24.0f * static_cast<float>(i) / 15.0f;
        lines[l][i] = {x, -6 + 0.6f * static_cast<float>(l) + 0.3f * std::sin(x + time * 3), 0};
      }
    for (size_t i = 0; i < particles.size(); ++i) particles[i]->Update(dt, emitters[i]);
  }

  void Draw(Renderer2D& r) const {
    SpriteStyle style;
    for (const Body& b : bodies) {
      // Translating first and rotating second turns each body about its own centre, not about the
      // arena's origin.
      glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(b.position, 0));
      m = glm::rotate(m, glm::radians(b.angle), glm::vec3(0, 0, 1));
      style.color = b.color;
      style.order = b.order;
      r.DrawSprite(b.sprite, m, style);
    }
    LineStyle line;
    line.startWidth = 0.05f;
    line.endWidth = 0.2f;
    line.startColor = {1, 0.35f, 0.45f};
    line.endColor = {0.35f, 0.85f, 1.0f, 0.2f};
    for (const auto& points : lines) Polyline::Draw(r, points, line);
    for (size_t i = 0; i < particles.size(); ++i) particles[i]->Draw(r, emitters[i]);
  }
};

GraphicsDevice* Device() {
  // Runs once, on the first call, and both benchmarks share the result. A failed creation is kept
  // as null too, so each of them then skips.
  static std::unique_ptr<GraphicsDevice> device = [] {
    Log::SetQuiet(true);
    GraphicsDeviceOptions options;
    options.headless = true;
    return GraphicsDevice::Create(options);
  }();
  return device.get();
}

void RenderArena(benchmark::State& state, bool bloom) {
  GraphicsDevice* device = Device();
  if (!device) {
    state.SkipWithError("no graphics device");
    return;
  }
  RenderPipeline pipeline;
  if (!pipeline.Initialize(*device)) {
    state.SkipWithError("no sprite shader");
    return;
  }
  pipeline.Post().bloom.enabled = bloom;
  pipeline.Post().bloom.intensity = 5.82f;
  CameraProjection camera;
  camera.SetOrthographicSize(6.75f);
  ArenaScene scene;
  for (int i = 0; i < 60; ++i) scene.Update(1.0f / 60.0f);  // fill the particle pools
  Scene hud;
  UI::BuildBenchmarkCanvas(hud, 100, 30);

  int drawCalls = 0, particles = 0;
  // The order matters: the world is closed before the canvases are drawn over it. The two counts
  // are overwritten each time, so the report shows the last frame's values, not an average.
  const auto frame = [&] {
    scene.Update(1.0f / 60.0f);
    device->BeginFrame();
    pipeline.BeginWorld(camera, Color(0.05f, 0.05f, 0.08f));
    scene.Draw(pipeline.Batch());
    pipeline.EndWorld();
    UI::RenderCanvases(pipeline, &hud);
    glFinish();  // count the rasterising, not just the queueing
    drawCalls = FrameStats().drawCalls;
    particles = FrameStats().particles;
    device->Present();
  };
  // Warm: buffers grown, and the driver has compiled its variants of every shader.
  for (int i = 0; i < 10; ++i) frame();
  // Read after the warm-up, so neither shader compilation nor buffer growth enters the per-frame
  // figures.
  const double cpuBefore = ProcessCpuSeconds();
  HeapCounter::Start();
  for (auto _ : state) frame();
  HeapCounter::Stop();
  const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
  // At least 1, so the divisions below stay defined if no iteration ran.
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["heap_news_per_frame"] = static_cast<double>(HeapCounter::News()) / frames;
  state.counters["driver_mallocs_per_frame"] = static_cast<double>(HeapCounter::Mallocs()) / frames;
  state.counters["process_cpu_ms_per_frame"] = cpuSeconds * 1000.0 / frames;
  state.counters["draw_calls"] = drawCalls;
  state.counters["batch_draw_calls"] = pipeline.LastBatchDrawCalls();
  state.counters["particles"] = particles;
  // The rate divides the value by elapsed seconds and the inversion flips it, leaving milliseconds
  // per frame: 50 frames in 0.4 s give 0.05 / 0.4 = 0.125, inverted 8.
  state.counters["ms_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ArenaFrameWithBloom(benchmark::State& state) { RenderArena(state, true); }
void BM_ArenaFrameNoPostEffects(benchmark::State& state) { RenderArena(state, false); }

}  // namespace

// Wall time drives the measurement, since the calling thread's CPU time would miss work done on
// the rasteriser's threads while glFinish waits.
BENCHMARK(BM_ArenaFrameWithBloom)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArenaFrameNoPostEffects)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
