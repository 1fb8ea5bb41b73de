#pragma once
// The time each stage of the frame took, summed over a benchmark's frames and reported as
// microseconds per frame (us_input, us_start, ...).
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

class StageTimes {
 public:
  void Add(const Engine::Scene& scene) {
    ++m_Frames;
    for (int i = 0; i < COUNT; ++i) m_Seconds[i] += scene.StageSeconds(static_cast<Engine::FrameStage>(i));
  }
  long Frames() const { return m_Frames; }
  void Report(benchmark::State& state) const {
    const char* names[] = {"us_input", "us_start", "us_fixed", "us_update", "us_scheduled", "us_tweens", "us_late", "us_render", "us_end"};
    static_assert(sizeof(names) / sizeof(names[0]) == COUNT);
    for (int i = 0; i < COUNT; ++i) state.counters[names[i]] = m_Seconds[i] * 1e6 / double(m_Frames);
  }

 private:
  static constexpr int COUNT = static_cast<int>(Engine::FrameStage::Count);
  long m_Frames = 0;
  double m_Seconds[COUNT] = {};
};
