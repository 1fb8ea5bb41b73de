// The UI pass on a full canvas (100 elements, 30 of them labels, see BuildBenchmarkCanvas)
// at 1280x720 offscreen: a frame of it with the GPU work (wall time: the rasteriser runs in
// threads of its own), the layout-and-submit part alone with no GPU work at all (it must not
// touch the heap once warm), pointer routing over the canvas, and a frame of the canvas at
// rest over a still world, through the scene's render system (it is neither drawn nor
// presented: the cost is that of finding it unchanged).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/BenchmarkCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/ui/UiSystem.h"

// Counts operator new while the UI submits (the GL driver's own mallocs are not ours).
#include "support/HeapCounter.h"

namespace {

using namespace Engine;

struct Fixture {
  std::unique_ptr<GraphicsDevice> device;
  RenderPipeline pipeline;
  CameraProjection camera;
  Scene scene;
  UI::EventSystem* events = nullptr;

  Fixture() {
    Log::SetQuiet(true);
    GraphicsDeviceOptions options;
    options.headless = true;
    device = GraphicsDevice::Create(options);
    if (!device || !pipeline.Initialize(*device)) return;
    UI::BuildBenchmarkCanvas(scene, 100, 30);
    events = &scene.CreateObject("EventSystem").AddComponent<UI::EventSystem>();
  }
  bool Ready() const { return device && pipeline.Initialized(); }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_UiCanvasFrame(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.Ready()) return state.SkipWithError("no graphics device");
  for (auto _ : state) {
    f.device->BeginFrame();
    f.pipeline.BeginWorld(f.camera, Color::black);
    f.pipeline.EndWorld();
    UI::RenderCanvases(f.pipeline, &f.scene);
    glFinish();
    f.device->Present();
  }
  state.counters["draw_calls"] = f.pipeline.LastBatchDrawCalls();
}
BENCHMARK(BM_UiCanvasFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UiCanvasSubmit(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.Ready()) return state.SkipWithError("no graphics device");
  Renderer2D& batch = f.pipeline.Batch();
  const glm::ivec2 size = f.device->DrawableSize();
  const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f);
  // Warm: glyphs rasterized, buffers grown.
  batch.Begin(pixels, size);
  UI::DrawCanvases(batch, size, &f.scene);
  size_t news = 0;
  for (auto _ : state) {
    // Beginning again drops what the last iteration submitted: nothing reaches the GPU.
    batch.Begin(pixels, size);
    HeapCounter::g_News = 0;
    HeapCounter::g_Counting = true;
    UI::DrawCanvases(batch, size, &f.scene);
    HeapCounter::g_Counting = false;
    news += HeapCounter::g_News;
  }
  batch.End();
  state.counters["news_per_frame"] = static_cast<double>(news) / static_cast<double>(state.iterations());
  if (news) state.SkipWithError("the UI pass allocated");
}
BENCHMARK(BM_UiCanvasSubmit)->Unit(benchmark::kMicrosecond);

void BM_UiCanvasAtRest(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.Ready()) return state.SkipWithError("no graphics device");
  Scene scene;
  scene.AddSystem<RenderSystem>(scene, f.device.get());
  scene.AddSystem<UI::UiSystem>(scene);
  UI::BuildBenchmarkCanvas(scene, 100, 30);
  int presented = 0;
  const auto frame = [&] {
    f.device->BeginFrame();
    scene.Frame(1.0f / 60.0f);
    glFinish();
    if (f.device->Present()) ++presented;
  };
  for (int i = 0; i < 5; ++i) frame();  // drawn, then found still
  presented = 0;
  HeapCounter::g_News = 0;
  HeapCounter::g_Counting = true;
  for (auto _ : state) frame();
  HeapCounter::g_Counting = false;
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["presented_per_frame"] = presented / frames;
  state.counters["news_per_frame"] = static_cast<double>(HeapCounter::g_News) / frames;
}
BENCHMARK(BM_UiCanvasAtRest)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_UiPointerRouting(benchmark::State& state) {
  Fixture& f = Shared();
  if (!f.Ready()) return state.SkipWithError("no graphics device");
  UI::Canvas::SetScreenSize(f.device->DrawableSize());
  float x = 0;
  for (auto _ : state) {
    // A finger sweeping across the grid: a raycast with enters and exits at every move.
    x = x > 1270 ? 0 : x + 37;
    f.events->PointerMove(UI::PointerEventData::MOUSE_LEFT, {x, 360});
  }
}
BENCHMARK(BM_UiPointerRouting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
