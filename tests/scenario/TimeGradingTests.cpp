// Every wave graded by the whole seconds it took against the ship's par time, and the run's
// time grade on the result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/TimeManager.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::GRADE;

// Waves of one follower each, spawned 0.1 s after the wave begins.
std::string OneFollowerWaves(int count) {
  std::string text = R"({"Waves": [)";
  for (int i = 0; i < count; ++i)
    text += std::string(i ? "," : "") + R"({"EnemyCount": 1, "Parts": [{"Position": [-8, 0], "DelayBeforeLaunch": 0,
        "DelayBeforeAppear": 0.1, "Enemies": [{"Kind": "Follower"}]}]})";
  return text + "]}";
}

class TimeGradingTest : public ProgressionFixture {
 protected:
  static constexpr float PAR = 10;
  static constexpr float BOSS_TIME = 66;

  void StartWaves(int count) {
    content.ships.at(0).TimePerWave = PAR;
    content.ships.at(0).BossTime = BOSS_TIME;
    UseWaves(OneFollowerWaves(count));
    StartRun(0);
    Step(1.3f);  // the first wave's follower is out
  }
  // Clears the current wave with the chronometer at `reading` when its grade is registered
  // (0.1 s after the kill).
  void ClearWaveAt(float reading) {
    chrono() = reading - 0.1f;
    const auto enemies = ActiveEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    Kill(*enemies[0]);
    Step(0.15f);
  }
  float& chrono() { return Vorlaine::Core::TimeManager::Instance->m_Chrono; }
  void GradesSoFar(std::vector<GRADE> grades) { grading().m_TimerGrade = std::move(grades); }
};

TEST_F(TimeGradingTest, AWaveIsGradedByItsWholeSecondsAgainstTheParTime) {
  struct Case {
    float seconds;
    GRADE grade;
  };
  // S up to the par time, A up to 3 s more, B 6, C 10, D beyond; bounds included.
  const Case cases[] = {{PAR, GRADE::S},     {PAR + 1, GRADE::A}, {PAR + 3, GRADE::A},  {PAR + 4, GRADE::B},
                        {PAR + 6, GRADE::B}, {PAR + 7, GRADE::C}, {PAR + 10, GRADE::C}, {PAR + 11, GRADE::D}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    StartWaves(2);
    ClearWaveAt(c.seconds + 0.5f);
    EXPECT_EQ(grading().m_TimerGrade, std::vector<GRADE>{c.grade});
    game().Menu();
    StepFrames(2);
  }
}

TEST_F(TimeGradingTest, TheChronometerIsTruncatedBeforeTheSubtraction) {
  StartWaves(3);
  ClearWaveAt(9.05f);
  Step(1.3f);
  // 19.9 - 9.05 is more than the par time, but the whole seconds read 19 - 9 = 10.
  ClearWaveAt(19.9f);
  EXPECT_EQ(grading().m_TimerGrade, (std::vector<GRADE>{GRADE::S, GRADE::S}));
}

TEST_F(TimeGradingTest, TheFinalBossIsGradedAgainstTheBossTimeWithWiderMargins) {
  struct Case {
    float seconds;
    bool bossKilled;
    GRADE grade;
  };
  const Case cases[] = {{BOSS_TIME, true, GRADE::S},      {BOSS_TIME + 5, true, GRADE::A},
                        {BOSS_TIME + 6, true, GRADE::B},  {BOSS_TIME + 10, true, GRADE::B},
                        {BOSS_TIME + 20, true, GRADE::C}, {BOSS_TIME + 21, true, GRADE::D},
                        {BOSS_TIME, false, GRADE::D}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << (c.bossKilled ? " boss" : " wave"));
    StartWaves(2);
    ClearWaveAt(PAR + 0.5f);
    Step(1.3f);
    // The boss's death sets the flag before its kill is reported.
    library().BossKilled = c.bossKilled;
    ClearWaveAt(PAR + c.seconds + 0.5f);
    ASSERT_EQ(grading().m_TimerGrade.size(), 2u);
    EXPECT_EQ(grading().m_TimerGrade[1], c.grade);
    game().Menu();
    StepFrames(2);
  }
}

TEST_F(TimeGradingTest, ALostRunLosesPointsByTheWavesItReached) {
  struct Case {
    std::vector<GRADE> grades;
    int waves;
    const char* grade;
  };
  const std::vector<GRADE> allS(11, GRADE::S);
  // Average 20, or 13 for B grades, less 2 (12 waves or more), 5 (9 to 11), 7 (5 to 8), 10.
  const Case cases[] = {{allS, 12, "A"},   {allS, 11, "A"}, {allS, 9, "A"}, {allS, 8, "B"},
                        {allS, 5, "B"},    {allS, 4, "C"},  {{GRADE::B, GRADE::B}, 4, "D"},
                        {{}, 1, "D"}};  // lost in the first wave: no grade, 2 - 10
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.waves << " waves, " << c.grades.size() << " grades");
    content.ships.at(0).Waves.clear();
    StartRun(0);
    Step(0.5f);
    GradesSoFar(c.grades);
    sequencer().m_WaveIndex = c.waves;
    game().Lose();
    StepFrames(1);
    EXPECT_EQ(TextOf(result().m_TimeResultGrade), c.grade);
  }
}

TEST_F(TimeGradingTest, AWonRunWithinTheFastTimeIsGradedS) {
  content.ships.at(0).TimeToGetFastAchievement = 150;
  struct Case {
    float chrono;
    const char* grade;
  };
  // Grades A and B average 14: B, unless the run was fast enough.
  for (const Case& c : {Case{150.9f, "S"}, Case{151.0f, "B"}}) {
    SCOPED_TRACE(c.chrono);
    content.ships.at(0).Waves.clear();
    StartRun(0);
    Step(0.5f);
    GradesSoFar({GRADE::A, GRADE::B});
    sequencer().m_WaveIndex = 15;
    chrono() = c.chrono;
    game().Win();
    StepFrames(1);
    EXPECT_EQ(TextOf(result().m_TimeResultGrade), c.grade);
  }
}

TEST_F(TimeGradingTest, APauseInTheMiddleOfAWaveKeepsTheGradesAndTheirBase) {
  StartWaves(3);
  ClearWaveAt(12.5f);
  Step(1.3f);
  const std::vector<GRADE> grades = grading().m_TimerGrade;
  const float base = grading().m_LastWaveInSeconds;
  Pause();
  Step(30);
  pauseScreen().Resume();
  StepFrames(1);
  EXPECT_EQ(game().CurrentState, State::INGAME);
  EXPECT_EQ(grading().m_TimerGrade, grades);
  EXPECT_EQ(grading().m_LastWaveInSeconds, base);
  EXPECT_EQ(base, 12);
}

TEST_F(TimeGradingTest, ANewRunStartsWithoutTheLastRunsGrades) {
  StartWaves(3);
  ClearWaveAt(12.5f);
  game().Menu();
  StepFrames(2);
  StartWaves(3);
  EXPECT_TRUE(grading().m_TimerGrade.empty());
  EXPECT_EQ(grading().m_LastWaveInSeconds, 0);
}

}  // namespace
