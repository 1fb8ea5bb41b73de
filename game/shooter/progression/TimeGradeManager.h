#pragma once
// Grades every wave of a run by the whole seconds it took against the ship's par time, and
// sums the run up in one time grade for the result screen. A wave is graded 0.1 s after the
// sequencer reports the next one; the final boss (Library's BossKilled set) is graded
// against the ship's boss time, with wider margins.
#include <vector>

#include "engine/core/Component.h"
#include "game/core/State.h"
#include "game/shooter/progression/Grade.h"

namespace Vorlaine::Shooter {

class TimeGradeManager : public Engine::Component {
 public:
  static inline TimeGradeManager* Instance = nullptr;

  // Room for every wave of a run and more, so grading never allocates during play.
  static constexpr size_t GRADES_RESERVED = 64;

  TimeGradeManager() {
    Instance = this;
    m_TimerGrade.reserve(GRADES_RESERVED);
  }
  ~TimeGradeManager() override {
    if (Instance == this) Instance = nullptr;
  }

  std::vector<GRADE> m_TimerGrade;
  float m_LastWaveInSeconds = 0;

  void Start() override;

  void Reset(Core::State state);
  // `value`: the waves the sequencer has created so far in this run.
  void RegisterRank(int value);
  void _RegisterRank();
  GRADE GetPerformanceGrade();
  // The average points of `grades`; 2 for none.
  static int ComputeTotal(std::span<const GRADE> grades);
  static GRADE RankToGrade(int rank) { return Shooter::RankToGrade(rank); }
  GRADE GetResult() const;

  // What a lost run loses from its average, by the waves it reached.
  static int ProgressionPenalty(int waveIndex);

 private:
  static int ChronoSeconds();
};

}  // namespace Vorlaine::Shooter
