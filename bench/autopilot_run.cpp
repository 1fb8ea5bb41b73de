// Whole runs flown by the built-in pilot, simulated as a headless run is (a hidden window
// that is never drawn, silent sound), one core, a fixed 1/60 s a frame.
//
//   build/release/bench/bench_autopilot_run               how much faster than real time a
//                                                         run of each ship plays, to its end
//   build/release/bench/bench_autopilot_run --balance 20  every ship over seeds 1 to 20: the
//                                                         waves reached, deaths and hits by
//                                                         wave, as Markdown tables
//
// Each run is the one `vorlaine --headless --quickstart SHIP --until-end --seed SEED
// --report FILE` plays, and its report is the same, but for a ship whose waves run out: the
// program flies on (to --frames) where this stops as the last wave ends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/content/RunReport.h"
#include "game/module/audio/GameAudio.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/player/SpaceShipData.h"

namespace {

using namespace Vorlaine;
using Json = nlohmann::ordered_json;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int SHIPS = 6;
constexpr int WAVES = 15;

struct Flown {
  Json report;
  double wallSeconds = 0;
};

// The window and the sound device a headless run has, for the program's whole life: they
// go before SDL does.
struct Platform {
  Platform() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::GraphicsDeviceOptions window;
    window.headless = true;
    device = Engine::GraphicsDevice::Create(window);
  }
  std::unique_ptr<Engine::GraphicsDevice> device;
  std::unique_ptr<Engine::AudioDevice> audio = Module::Audio::GameAudio::OpenDevice(true);
};

// A ship whose list holds fewer than 15 waves can only lose once it has played them all;
// with a pilot that survives them, nothing more happens.
bool RanOutOfWaves(const Content::RunReport& report, const Shooter::SpaceShipData& ship) {
  const auto& waves = report.Waves();
  const int listed = static_cast<int>(ship.Waves.size());
  return listed < Shooter::EnemyManager::WAVE_LIMIT && !waves.empty() && waves.back().seconds && waves.back().number == listed;
}

Flown Fly(int ship, uint32_t seed) {
  Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>());
  Engine::Random::Seed(seed);
  Content::GameContent content = Content::LoadGameContent();
  Engine::AppOptions options;
  options.headless = true;
  options.quickstart = true;
  options.quickstartShip = ship;
  options.untilEnd = true;
  options.frames = Engine::UNTIL_END_FRAMES;
  options.report = "kept in memory";  // the scene a run with --report builds
  Engine::Scene scene;
  Content::GameScene::Build(scene, content, options);
  if (auto* render = scene.GetSystem<Engine::RenderSystem>()) render->drawing = false;
  const Content::RunReport& report = *scene.FindObjectOfType<Content::RunReport>();
  Engine::Application::ResetQuit();
  const auto start = std::chrono::steady_clock::now();
  for (int frame = 0; frame < options.frames && !Engine::Application::QuitRequested(); ++frame) {
    scene.Frame(FRAME);
    if (RanOutOfWaves(report, content.ships.at(static_cast<size_t>(ship)))) break;
  }
  Flown flown;
  flown.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  flown.report = report.ToJson();
  return flown;
}

void BM_AutopilotRun(benchmark::State& state) {
  Engine::Log::SetQuiet(true);
  const int ship = static_cast<int>(state.range(0));
  Flown flown;
  for (auto _ : state) flown = Fly(ship, 1);
  const double gameSeconds = flown.report["gameSeconds"];
  const double frames = flown.report["frames"];
  state.counters["game_s"] = gameSeconds;
  state.counters["times_real_time"] = gameSeconds / flown.wallSeconds;
  state.counters["us_per_frame"] = flown.wallSeconds * 1e6 / frames;
  state.counters["wave"] = flown.report["waveReached"].get<double>();
  state.SetLabel(flown.report["ship"]["name"].get<std::string>() + ", " + flown.report["state"].get<std::string>());
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_AutopilotRun)->DenseRange(0, SHIPS - 1)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the runs of one ship did, wave by wave (index 0 is wave 1).
struct Tally {
  std::string name;
  int runs = 0, won = 0, reachedSum = 0, reachedMin = WAVES, reachedMax = 0, hits = 0;
  double gameSeconds = 0, wallSeconds = 0;
  int reached[WAVES] = {}, died[WAVES] = {}, hitsIn[WAVES] = {}, finished[WAVES] = {};
  double seconds[WAVES] = {};

  void Add(const Flown& f) {
    const Json& r = f.report;
    name = r["ship"]["name"];
    ++runs;
    const int wave = r["waveReached"];
    reachedSum += wave;
    reachedMin = std::min(reachedMin, wave);
    reachedMax = std::max(reachedMax, wave);
    hits += r["hitsTaken"].get<int>();
    gameSeconds += r["gameSeconds"].get<double>();
    wallSeconds += f.wallSeconds;
    if (r["won"]) ++won;
    else if (r["state"] == "RESULT" && wave > 0) ++died[wave - 1];
    for (const Json& w : r["waves"]) {
      const int i = w["wave"].get<int>() - 1;
      ++reached[i];
      hitsIn[i] += w["hits"].get<int>();
      if (!w["seconds"].is_null()) {
        ++finished[i];
        seconds[i] += w["seconds"].get<double>();
      }
    }
  }
};

void PrintBalance(int seeds) {
  Engine::Log::SetQuiet(true);
  std::vector<Tally> ships(SHIPS);
  for (int ship = 0; ship < SHIPS; ++ship)
    for (int seed = 1; seed <= seeds; ++seed) ships[ship].Add(Fly(ship, static_cast<uint32_t>(seed)));
  Engine::Log::SetQuiet(false);

  std::printf("| ship | runs | won | died | out of waves | wave reached: mean (min-max) | hits per run | game time x real time |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Tally& t : ships) {
    int died = 0;
    for (int d : t.died) died += d;
    std::printf("| %s | %d | %d | %d | %d | %.1f (%d-%d) | %.1f | %.0f |\n", t.name.c_str(), t.runs, t.won, died,
                t.runs - t.won - died, double(t.reachedSum) / t.runs, t.reachedMin, t.reachedMax, double(t.hits) / t.runs,
                t.gameSeconds / t.wallSeconds);
  }
  std::printf("\nBy wave, for each ship: runs that reached it / died in it / hits taken in it (all runs) / mean seconds to finish it\n\n");
  std::printf("| wave |");
  for (const Tally& t : ships) std::printf(" %s |", t.name.c_str());
  std::printf("\n|---|");
  for (int i = 0; i < SHIPS; ++i) std::printf("---|");
  std::printf("\n");
  for (int w = 0; w < WAVES; ++w) {
    std::printf("| %d |", w + 1);
    for (const Tally& t : ships) {
      if (!t.reached[w]) std::printf(" - |");
      else if (!t.finished[w]) std::printf(" %d / %d / %d / - |", t.reached[w], t.died[w], t.hitsIn[w]);
      else std::printf(" %d / %d / %d / %.1f |", t.reached[w], t.died[w], t.hitsIn[w], t.seconds[w] / t.finished[w]);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Platform platform;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--balance") == 0) {
      PrintBalance(std::max(1, std::atoi(argv[i + 1])));
      return 0;
    }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
