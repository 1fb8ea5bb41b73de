// The sound bank's costs: loading it at start (effects synthesized, songs only read: each
// is made when first played), synthesizing every clip (goal: well under 300 ms), making one
// song, mixing one second of 32 live sources, plus the heap traffic of steady playing.
// Run from the repository root (or set VORLAINE_ASSETS).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/audio/SoundBank.h"

#include "support/HeapCounter.h"

namespace {
// Counts every allocation of the process; the benchmark reads differences.
const bool g_CountingAll = (HeapCounter::Resume(), true);
}  // namespace

using namespace Vorlaine::Module::Audio;

namespace {

bool BankPresent(benchmark::State& state) {
  if (std::filesystem::exists(SoundBank::DefaultFile())) return true;
  state.SkipWithError("assets/sounds.json not found: run from the repository root or set VORLAINE_ASSETS");
  return false;
}

std::vector<std::string_view> EventsOf(bool music) {
  std::vector<std::string_view> names;
  for (int i = 1; i < Vorlaine::Shooter2D::AUDIO_EVENTS_COUNT; ++i) {
    const std::string_view name = Vorlaine::Shooter2D::ToString(static_cast<Vorlaine::Shooter2D::AudioEvents>(i));
    const bool isMusic = name == "MainMenu" || name.starts_with("BGM_");
    if (isMusic == music) names.push_back(name);
  }
  return names;
}

// Songs are made when first asked for their samples.
size_t MakeEverySong(const AudioEventsData& table) {
  size_t samples = 0;
  for (std::string_view name : EventsOf(true))
    if (const AudioData* d = table.Find(name))
      for (const auto& clip : d->Clips) samples += clip->SampleCount();
  return samples;
}

// songs: every song made as well, the whole bank synthesized.
void LoadBank(benchmark::State& state, bool songs) {
  if (!BankPresent(state)) return;
  Engine::Log::SetQuiet(true);
  for (auto _ : state) {
    AudioEventsData table;
    SoundBank::Load(SoundBank::DefaultFile(), table);
    benchmark::DoNotOptimize(songs ? MakeEverySong(table) : table.Events().Count());
  }
  Engine::Log::SetQuiet(false);
}
void BM_LoadBankAtStart(benchmark::State& state) { LoadBank(state, false); }
void BM_SynthesizeWholeBank(benchmark::State& state) { LoadBank(state, true); }
BENCHMARK(BM_LoadBankAtStart)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SynthesizeWholeBank)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first play of a run's song with no cache: the hitch a first start takes at the song.
void BM_MakeOneSong(benchmark::State& state) {
  if (!BankPresent(state)) return;
  Engine::Log::SetQuiet(true);
  const std::string_view song[] = {"BGM_Vanilla"};
  for (auto _ : state) {
    state.PauseTiming();
    AudioEventsData table;
    SoundBank::Load(SoundBank::DefaultFile(), table, song);
    state.ResumeTiming();
    benchmark::DoNotOptimize(table.Find(song[0])->Clips.front()->SampleCount());
  }
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_MakeOneSong)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later start: every clip read back from the cache.
void BM_LoadBankFromCache(benchmark::State& state) {
  if (!BankPresent(state)) return;
  const auto dir = std::filesystem::temp_directory_path() / "vorlaine-bench-sound-cache";
  std::filesystem::remove_all(dir);
  Engine::Log::SetQuiet(true);
  SoundBank::SetCacheDirectory(dir);
  {
    AudioEventsData warm;
    SoundBank::Load(SoundBank::DefaultFile(), warm);
    MakeEverySong(warm);
  }
  for (auto _ : state) {
    AudioEventsData table;
    SoundBank::Load(SoundBank::DefaultFile(), table);
    benchmark::DoNotOptimize(MakeEverySong(table));
  }
  SoundBank::SetCacheDirectory({});
  std::filesystem::remove_all(dir);
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_LoadBankFromCache)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SynthesizePart(benchmark::State& state) {
  if (!BankPresent(state)) return;
  const auto names = EventsOf(state.range(0) == 1);
  Engine::Log::SetQuiet(true);
  for (auto _ : state) {
    AudioEventsData table;
    SoundBank::Load(SoundBank::DefaultFile(), table, names);
    benchmark::DoNotOptimize(MakeEverySong(table));
  }
  Engine::Log::SetQuiet(false);
  state.SetLabel(state.range(0) == 1 ? "music" : "effects");
}
BENCHMARK(BM_SynthesizePart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// One second of sound from 32 playing voices, mixed to stereo at 48 kHz in 60 frames.
void BM_MixOneSecond32Sources(benchmark::State& state) {
  auto device = Engine::AudioDevice::OpenLoopback(48000, 2);
  if (!device) {
    state.SkipWithError("no loopback device");
    return;
  }
  Engine::Synth::EffectRecipe recipe;
  Engine::Synth::Layer tone;
  tone.wave = Engine::Synth::Wave::Saw;
  tone.env = {0.01f, 0.1f, 0.8f, 1.8f, 0.1f};
  recipe.layers.push_back(tone);
  const auto clips = Engine::Synth::SynthesizeEffect("tone", recipe);
  std::vector<std::unique_ptr<Engine::AudioVoice>> voices;
  for (int i = 0; i < 32; ++i) {
    auto v = std::make_unique<Engine::AudioVoice>();
    v->SetClip(clips[0]);
    v->SetLoop(true);
    v->SetPitch(0.5f + 0.05f * float(i));
    v->SetVolume(0.03f);
    v->Settings().spatialBlend = float(i % 2);
    v->SetPosition({float(i) - 16.0f, 0.0f, 0.0f});
    v->Play();
    voices.push_back(std::move(v));
  }
  for (auto _ : state)
    for (int frame = 0; frame < 60; ++frame) device->Update(1.0f / 60.0f);
  state.SetLabel("1 s of audio per iteration");
}
BENCHMARK(BM_MixOneSecond32Sources)->Unit(benchmark::kMillisecond);

// A manager playing a short shot every frame: after warming up, no heap allocation.
void BM_SteadyPlayAllocations(benchmark::State& state) {
  auto device = Engine::AudioDevice::OpenLoopback(48000, 1);
  Engine::Log::SetQuiet(true);
  auto mixer = Engine::AudioMixer::CreateGameMixer();
  AudioEventsData table;
  Engine::Synth::EffectRecipe recipe;
  Engine::Synth::Layer blip;
  blip.env = {0.001f, 0.05f, 0.0f, 0.0f, 0.01f};
  recipe.layers.push_back(blip);
  recipe.variants = 3;
  table.Events().Set("Shoot", AudioData(Engine::Synth::SynthesizeEffect("Shoot", recipe), 0.5f, {}));
  {
    Engine::Scene scene;
    Engine::GameObject& o = scene.CreateObject("AudioManager");
    o.SetActive(false);
    AudioManager& m = o.AddComponent<AudioManager>();
    m.m_AudioEventFile = &table;
    m.m_InitialSourceCount = 8;
    m.m_SoundEffectAudioMixer = mixer->FindGroup("SoundEffect");
    o.SetActive(true);
    for (int i = 0; i < 120; ++i) {
      AudioManager::Play(Vorlaine::Shooter2D::AudioEvents::Shoot);
      scene.Frame(1.0f / 60.0f);
    }
    long frames = 0;
    const long before = HeapCounter::g_News.load();
    for (auto _ : state) {
      AudioManager::Play(Vorlaine::Shooter2D::AudioEvents::Shoot);
      scene.Frame(1.0f / 60.0f);
      ++frames;
    }
    state.counters["allocs/frame"] = double(HeapCounter::g_News.load() - before) / double(std::max(frames, 1L));
  }
  Engine::Log::SetQuiet(false);
}
BENCHMARK(BM_SteadyPlayAllocations);

}  // namespace

BENCHMARK_MAIN();
