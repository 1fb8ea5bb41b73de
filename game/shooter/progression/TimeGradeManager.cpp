/*
 * Turns the run clock into one grade per wave and a final time grade. Each new-wave report
 * schedules a grading that measures the seconds since the previous one, and GetResult averages the
 * collected grades. Reset has to run between runs, or the old time mark and grades would leak into
 * the next.
 */
#include "game/shooter/progression/TimeGradeManager.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/progression/RunContext.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;

namespace {

constexpr float REGISTER_DELAY = 0.1f;

struct Limits {
  float par;
  int margins[3];
};

}  // namespace

void TimeGradeManager::Start() {
  if (EnemyManager::Instance) Listen(EnemyManager::Instance->OnNewWave, [this](int waves) { RegisterRank(waves); });
  else Engine::Log::Error("TimeGradeManager", "no EnemyManager in the scene; waves are not graded");
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Reset(s); });
}

void TimeGradeManager::Reset(State state) {
  // Resuming from PAUSE is the same run and keeps its grades.
  if (state != State::INGAME || GameManager::Instance->PreviousState == State::PAUSE) return;
  // A grade still pending belongs to the run that is over.
  CancelInvoke("_RegisterRank");
  m_LastWaveInSeconds = 0;
  // clear keeps the reserved capacity, so the next run needs no new allocation.
  m_TimerGrade.clear();
}

void TimeGradeManager::RegisterRank(int value) {
  // The first report announces wave 1, when no wave has been finished yet.
  if (value == 1) return;
  Invoke("_RegisterRank", REGISTER_DELAY, [this] { _RegisterRank(); });
}

void TimeGradeManager::_RegisterRank() { m_TimerGrade.push_back(GetPerformanceGrade()); }

int TimeGradeManager::ChronoSeconds() {
  return Core::TimeManager::Instance ? Core::TimeManager::Instance->GetCurrentTimeInSecond() : 0;
}

GRADE TimeGradeManager::GetPerformanceGrade() {
  const int now = ChronoSeconds();
  const float elapsed = static_cast<float>(now) - m_LastWaveInSeconds;
  // Moves the mark on every call, so a second call for the same wave would measure almost nothing
  // and return a wrong grade.
  m_LastWaveInSeconds = static_cast<float>(now);
  const SpaceShipData& ship = CurrentShipData();
  const bool boss = Skills::Library::Instance && Skills::Library::Instance->BossKilled;
  // With a par of 20 s, a normal wave earns S up to 20, A up to 23, B up to 26, C up to 30 and D
  // beyond.
  const Limits limits = boss ? Limits{ship.BossTime, {5, 10, 20}} : Limits{ship.TimePerWave, {3, 6, 10}};
  if (elapsed <= limits.par) return GRADE::S;
  if (elapsed <= limits.par + limits.margins[0]) return GRADE::A;
  if (elapsed <= limits.par + limits.margins[1]) return GRADE::B;
  if (elapsed <= limits.par + limits.margins[2]) return GRADE::C;
  return GRADE::D;
}

int TimeGradeManager::ComputeTotal(std::span<const GRADE> grades) { return AveragePoints(grades, 2); }

int TimeGradeManager::ProgressionPenalty(int waveIndex) {
  if (waveIndex >= 12) return 2;
  if (waveIndex >= 9) return 5;
  if (waveIndex >= 5) return 7;
  return 10;
}

GRADE TimeGradeManager::GetResult() const {
  const int total = ComputeTotal(m_TimerGrade);
  const bool won = GameManager::Instance && GameManager::Instance->HasWon;
  if (!won) {
    const int waves = EnemyManager::Instance ? EnemyManager::Instance->WaveIndex() : 0;
    // The difference can be negative: no grades give 2, and losing before wave 5 takes 10, so
    // RankToGrade gets -8.
    return RankToGrade(total - ProgressionPenalty(waves));
  }
  // A won run inside the fast limit gets S even when its wave average is lower.
  if (total >= 20 || ChronoSeconds() <= CurrentShipData().TimeToGetFastAchievement) return GRADE::S;
  return RankToGrade(total);
}

}  // namespace Vorlaine::Shooter
