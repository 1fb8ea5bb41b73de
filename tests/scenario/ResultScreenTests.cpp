// The result screen of a run, as a player sees it: the three grades, the final rank, the
// coins earned with the bounty bonus, what the record keeps, and the reveal in time.
#include <gtest/gtest.h>

#include "game/module/audio/AudioManager.h"
#include "game/shooter/progression/RunContext.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::GRADE;

class ResultScreenTest : public ProgressionFixture {};

TEST_F(ResultScreenTest, ALostRunsProgressionGradeComesFromTheWavesItReached) {
  struct Case {
    int waves;
    const char* grade;
  };
  for (const Case& c : {Case{4, "D"}, Case{5, "C"}, Case{8, "C"}, Case{9, "B"}, Case{11, "B"}, Case{12, "A"}, Case{14, "A"}}) {
    SCOPED_TRACE(c.waves);
    EndRun(false, 0, c.waves);
    EXPECT_EQ(game().CurrentState, State::RESULT);
    EXPECT_EQ(TextOf(result().m_ProgressionGrade), c.grade);
    EXPECT_EQ(TextOf(result().m_ProgressionResult), std::to_string(c.waves) + "/15");
    EXPECT_EQ(TextOf(result().m_Title), "DEFEAT");
  }
  EndRun(true, 0, 15);
  EXPECT_EQ(TextOf(result().m_ProgressionGrade), "S") << "a won run";
  EXPECT_EQ(TextOf(result().m_Title), "VICTORY");
}

}  // namespace
