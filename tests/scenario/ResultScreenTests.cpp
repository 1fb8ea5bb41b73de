// The result screen of a run, as a player sees it: the three grades, the final rank, the
// coins earned with the bounty bonus, what the record keeps, and the reveal in time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TimeManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/shooter/progression/CanvasCurrency.h"
#include "game/shooter/progression/ScreenButton.h"
#include "game/util/CountingText.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

// Ends runs with chosen waves, hits and time grades, then checks the result screen's labels, the
// coins, the save in memory against its stored copy, and the sounds and timing of the reveal.
// Tests go through the fixture's EndRun, or through LoseWith where time grades or a bounty matter
// or the clock must start at the opening. LoseWith notes the frame in which the run was lost, and
// StepTo counts from it, so StepTo needs LoseWith first and moments that only move forward.
class ResultScreenTest : public ProgressionFixture {
 protected:
  // A lost run of ship 0 with the time grades registered so far.
  void LoseWith(int waves, int hits, std::vector<GRADE> timeGrades, float bounty = 0) {
    // Emptied before the run starts, so the half second of play has no waves of this ship to run
    // through and the values set below decide the result.
    content.ships.at(0).Waves.clear();
    StartRun(0);
    Step(0.5f);
    // Set after the start and before Lose(): the screen shows grades worked out from these values
    // one frame later.
    grading().m_TimerGrade = std::move(timeGrades);
    sequencer().m_WaveIndex = waves;
    library().DamageTook = hits;
    library().CurrencyBonus = bounty;  // as the bounty hunter skill sets it for the run
    game().Lose();
    // Taken before the frame below is stepped, so that frame already counts as part of the
    // screen's time.
    m_Opened = Engine::Time::FrameCount();
    StepFrames(1);
  }
  // Steps on to `seconds` after the screen opened, in whole frames.
  void StepTo(float seconds) {
    // The target is a whole frame number counted from the opening, less the frames already gone.
    // For a moment 120 frames in, the first call after LoseWith steps 119. Counting from the
    // opening each time keeps rounding from adding up over several calls.
    const long frames = std::lround(seconds / FRAME_TIME) - (Engine::Time::FrameCount() - m_Opened);
    StepFrames(static_cast<int>(frames));
  }
  long m_Opened = 0;
  float AlphaOf(const Engine::Ref<Engine::UI::Text>& label) { return label->GetColor().a; }
};

TEST_F(ResultScreenTest, ALostRunsProgressionGradeComesFromTheWavesItReached) {
  struct Case {
    int waves;
    const char* grade;
  };
  // The counts sit on both sides of each limit: 4 and 5 part D from C, 8 and 9 part C from B, 11
  // and 12 part B from A. Even 14 of 15 waves stays at A, because S is left to a won run.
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
  EXPECT_EQ(TextOf(result().m_SpaceshipName), "Spaceship : Vanilla");
}

TEST_F(ResultScreenTest, TheDamageGradeDependsOnTheShip) {
  struct Case {
    int ship, hits;
    const char* grade;
  };
  // The limits differ by ship. Ship 4 still has S after one hit and reaches D only at seven, while
  // ship 5 drops from S straight to D with its first hit. The wave count stays at 12 in all cases,
  // so only ship and hits vary.
  const Case cases[] = {{1, 0, "S"}, {1, 1, "A"}, {2, 2, "B"}, {3, 3, "D"}, {4, 1, "S"}, {4, 3, "A"}, {4, 5, "B"},
                        {4, 6, "C"}, {4, 7, "D"}, {5, 0, "S"}, {5, 1, "D"}, {0, 1, "S"}, {0, 2, "A"}, {0, 4, "B"},
                        {0, 5, "C"}, {0, 6, "D"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ship " << c.ship << ", " << c.hits << " hits");
    EndRun(false, c.ship, 12, c.hits);
    EXPECT_EQ(TextOf(result().m_LifeBonusResultGrade), c.grade);
    EXPECT_EQ(TextOf(result().m_LifeBonusResult), std::to_string(c.hits));
  }
}

TEST_F(ResultScreenTest, TheFinalRankIsTheAverageOfTheThreeGrades) {
  using R = Vorlaine::Shooter::CanvasResult;
  // (20 + 20 + 5) / 3 = 15, and (13 + 13 + 10) / 3 = 12.
  EXPECT_EQ(R::RankToGrade(R::ComputeTotal(std::vector<GRADE>{GRADE::S, GRADE::S, GRADE::D})), GRADE::A);
  // The average 12 lies between the 10 of a C and the 13 of a B and ranks as B, so a total need
  // not reach a grade's own value to earn it.
  EXPECT_EQ(R::RankToGrade(R::ComputeTotal(std::vector<GRADE>{GRADE::B, GRADE::B, GRADE::C})), GRADE::B);
  // With no grades there is nothing to divide by, and the total is 0.
  EXPECT_EQ(R::ComputeTotal({}), 0);
  // Won (S), fast enough (S), War Machine with 6 hits (C): 50 / 3 = 16, A.
  EndRun(true, 4, 15, 6);
  EXPECT_EQ(TextOf(result().m_Rank), "A");
  // 9 waves (B), no time grade (2 - 5: D), Vanilla with 3 hits (B): 31 / 3 = 10, C.
  EndRun(false, 0, 9, 3);
  EXPECT_EQ(TextOf(result().m_Rank), "C");
}

TEST_F(ResultScreenTest, TheCoinsOfTheGradesAreCountedFlownAndCredited) {
  save().Currency = 40;
  // Stays -1 until the event is raised, which tells "not yet" from a flight of zero coins.
  int flying = -1;
  Engine::ScopedConnection coins = currency().OnEarnCurrency.Subscribe([&](int n) { flying = n; });
  // 12 waves (A), time B (13 - 2 = 11), 6 hits (D): 300 + 200 + 50.
  LoseWith(12, 6, {GRADE::B, GRADE::B});
  ASSERT_EQ(TextOf(result().m_ProgressionGrade) + TextOf(result().m_TimeResultGrade) + TextOf(result().m_LifeBonusResultGrade), "ABD");
  EXPECT_EQ(result().m_CurrencyEarned, 550);
  // The flight has to start between 5.7 and 5.9 seconds of stepping; the checks on either side pin
  // it to that window.
  Step(5.7f);
  EXPECT_EQ(flying, -1);
  Step(0.2f);
  // 550 / 20 is 27.5, and the half coin is dropped. The coins in flight are only a picture of the
  // sum: the full 550 is credited, 40 + 550 = 590.
  EXPECT_EQ(flying, 27) << "550 / 20 coins fly";
  auto& display = Find<Vorlaine::Shooter::CanvasCurrency>();
  EXPECT_EQ(display.m_CurrencyPool->BusyCount(), 27);
  EXPECT_EQ(save().Currency, 40) << "not yet credited";
  Step(1.5f);
  EXPECT_EQ(save().Currency, 590);
  EXPECT_EQ(Stored().Currency, 590) << "stored at once";
  EXPECT_DOUBLE_EQ(result().m_CurrencyCountingText->Value(), 550);
  EXPECT_FALSE(result().m_CurrencyCountingTextBonus->HasValue()) << "no bonus: the bonus counter is not touched";
  Step(1);
  EXPECT_EQ(display.m_CurrencyPool->BusyCount(), 0) << "the coins are back in their pool";
}

TEST_F(ResultScreenTest, TheBountyBonusIsShownAndCredited) {
  save().Currency = 0;
  // 12 waves (A), time A (20 - 2), 5 hits (C): 300 + 300 + 100 = 700; 15 percent more.
  LoseWith(12, 5, {GRADE::S, GRADE::S}, 15);
  // The earned sum leaves the bonus out. The 15 percent, 700 * 0.15 = 105, has its own counter,
  // and the two are credited together as 805.
  ASSERT_EQ(result().m_CurrencyEarned, 700);
  Step(5.8f);
  EXPECT_DOUBLE_EQ(result().m_CurrencyCountingTextBonus->Value(), 105);
  EXPECT_GT(result().m_BountyHunterContainerGroup->Alpha(), 0.99f);
  Step(1.6f);
  EXPECT_EQ(save().Currency, 805);
  EXPECT_EQ(Stored().Currency, 805);
}

TEST_F(ResultScreenTest, TheBestRankIsKeptOnlyWhenBetter) {
  save().Rank[0] = 16;
  EndRun(false, 0, 9, 3);  // total 10
  EXPECT_EQ(save().Rank[0], 16);
  EndRun(true, 0, 15, 0);  // S, S, S: 20
  EXPECT_EQ(save().Rank[0], 20);
  // Unlike the coins, a new rank changes in memory first and reaches the store with a delay, so
  // the old 16 is still read here.
  EXPECT_EQ(Stored().Rank[0], 16) << "written 0.5 s later";
  Step(0.5f);
  EXPECT_EQ(Stored().Rank[0], 20);
}

TEST_F(ResultScreenTest, AWinMarksTheShipsBossBeatenAndALossDoesNot) {
  EndRun(false, 2, 14);
  EXPECT_FALSE(save().BossDone[2]);
  EndRun(true, 2);
  EXPECT_TRUE(save().BossDone[2]);
  // The whole list is compared, so a win that marked another ship's entry as well would fail.
  EXPECT_EQ(save().BossDone, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST_F(ResultScreenTest, TheLegendBecomesAvailableWithTheFifthBossBeatenAndOnlyOnce) {
  // Three bosses are beaten beforehand, so the win with ship 3 makes four and the one with ship 4
  // makes five. Entry 5, the Legend's own, stays false and is not needed for the unlock.
  save().BossDone = {true, true, true, false, false, false};
  EndRun(true, 3);
  EXPECT_EQ(std::count(save().SkinAvailable.begin(), save().SkinAvailable.end(), 5), 0) << "four bosses";
  EXPECT_FALSE(result().m_NewShip->GetGameObject().ActiveSelf());
  EndRun(true, 4);
  EXPECT_EQ(std::count(save().SkinAvailable.begin(), save().SkinAvailable.end(), 5), 1) << "five bosses";
  EXPECT_TRUE(result().m_NewShip->GetGameObject().ActiveSelf());
  EXPECT_EQ(TextOf(result().m_NewShip), "NEW SHIP UNLOCKED: Legend");
  EXPECT_TRUE(book().IsUnlocked("UNLOCK_5"));
  // Ship 4's boss is already beaten, so this win changes nothing: index 5 must not be added a
  // second time, and the label shown by the previous run must be hidden again.
  EndRun(true, 4);
  EXPECT_EQ(std::count(save().SkinAvailable.begin(), save().SkinAvailable.end(), 5), 1) << "not twice";
  EXPECT_FALSE(result().m_NewShip->GetGameObject().ActiveSelf());
}

TEST_F(ResultScreenTest, TheGradesAppearOneByOneWithASoundEach) {
  LoseWith(9, 3, {});
  EXPECT_EQ(result().m_GradesCanvasGroup->Alpha(), 0);
  // Each letter fades in over 0.3 s from its moment, with its sound (shorter than the gap).
  for (auto [label, at] : {std::pair{result().m_ProgressionGrade, 2.0f}, {result().m_TimeResultGrade, 2.5f},
                           {result().m_LifeBonusResultGrade, 3.0f}}) {
    SCOPED_TRACE(at);
    // Each moment is checked two frames before and two frames after, which leaves room for a frame
    // of rounding. The silence checked here also means the previous letter's sound has ended;
    // otherwise it would pass for this letter's.
    StepTo(at - 2 * FRAME_TIME);
    EXPECT_EQ(AlphaOf(label), 0);
    EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::GradeApparition));
    StepTo(at + 2 * FRAME_TIME);
    // The fade has only just begun at this point, so the test asks for more than 0 and not for
    // full opacity.
    EXPECT_GT(AlphaOf(label), 0);
    EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::GradeApparition));
  }
  StepTo(4.5f - 2 * FRAME_TIME);
  // The rank is hidden by a scale of 0, not by its alpha, and has grown to full size by 5.0
  // seconds.
  EXPECT_FLOAT_EQ(result().m_Rank->GetTransform().LocalScale().x, 0) << "the rank comes last";
  EXPECT_FALSE(AudioManager::IsPlaying(AudioEvents::FinalGradeApparition));
  StepTo(4.5f + 2 * FRAME_TIME);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::FinalGradeApparition));
  StepTo(5.0f);
  EXPECT_FLOAT_EQ(result().m_Rank->GetTransform().LocalScale().x, 1);
}

TEST_F(ResultScreenTest, TheButtonsTakeInputOnlyOnceTheRevealIsOver) {
  EndRun(true, 0);
  Step(8.4f);
  EXPECT_FALSE(result().m_ButtonCanvasGroup->Interactable());
  // Return is pressed while the buttons are still locked; the state must not change, or a player
  // tapping through the reveal would leave the screen by accident.
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  Step(0.6f);
  EXPECT_TRUE(result().m_ButtonCanvasGroup->Interactable());
  // An ASSERT, because the key presses that follow mean nothing unless the selection starts on the
  // first button.
  ASSERT_EQ(selected(), &result().m_Buttons[0]->GetGameObject()) << "play again is ready for the keyboard";
  Press(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(selected(), &result().m_Buttons[1]->GetGameObject());
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(game().CurrentState, State::SKILL_SELECTION);
}

TEST_F(ResultScreenTest, OpenedAgainItStillPlaysOneMoveSoundPerSelection) {
  // The screen is opened three times, so a sound handler added at each opening and never removed
  // would play three sounds for one move.
  for (int run = 0; run < 3; ++run) {
    EndRun(false, 0, 5);
    Step(REVEAL);
  }
  // Gives sounds from the reveal time to end, so the count below starts from none.
  Step(1);
  ASSERT_FALSE(AudioManager::IsPlaying(AudioEvents::UI_Move));
  // The key is held by hand while one frame plays, so the live sounds are counted right after the
  // move and before the release.
  InputDriver::Key(SDL_SCANCODE_RIGHT, true);
  Play(FRAME_TIME);
  EXPECT_EQ(selected(), &result().m_Buttons[1]->GetGameObject());
  EXPECT_EQ(AudioManager::Instance->LiveCount("UI_Move"), 1u);
  InputDriver::Key(SDL_SCANCODE_RIGHT, false);
  Play(FRAME_TIME);
}

TEST_F(ResultScreenTest, CoinsNotYetCreditedAreKeptWhenTheGameStops) {
  struct Case {
    const char* how;
    std::function<void()> stop;
  };
  const Case cases[] = {{"quit", [] { Engine::Application::OnQuitting().Raise(); }},
                        {"background", [] { Engine::Application::OnWillEnterBackground().Raise(); }},
                        {"screen left", [this] { game().InCharacterSelection(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The cases share one save, so each measures from the balance the one before it left.
    const int before = save().Currency;
    EndRun(false, 0, 12, 6);  // A, D, D: 400
    // Three seconds is well before the coins would be credited in the normal course, so the 400
    // (300 + 50 + 50) is still pending when the game stops.
    Step(3);
    c.stop();
    EXPECT_EQ(save().Currency, before + 400);
    EXPECT_EQ(Stored().Currency, before + 400);
    // Plays past the usual moment of crediting; a sum still marked as pending would be added again
    // here and give before + 800.
    Step(REVEAL);
    EXPECT_EQ(save().Currency, before + 400) << "credited once";
  }
}

}  // namespace
