// The achievements by the rules written down with their identifiers: what unlocks each, that
// an unlock is stored at once under its own key, the notice, and the list players read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/TimeManager.h"
#include "game/shooter/progression/AchievementToast.h"
#include "game/shooter/progression/Achievements.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
namespace Achievements = Vorlaine::Shooter::Achievements;

// Plays runs, kills, purchases and menu visits through the fixture's helpers, then checks which
// identifiers the achievement book holds, what is stored under its key, and what the toast and the
// list show. Counters, save data and unlocks last from one run to the next within a test, so the
// order of steps matters: a case that must not unlock comes before the one that does. Two derived
// fixtures start the game with a stored book already in place, one readable and one not.
class AchievementTest : public ProgressionFixture {
 protected:
  using ProgressionFixture::ProgressionFixture;

  std::vector<std::string> Unlocked() { return book().Unlocked(); }
  bool Has(const char* id) { return book().IsUnlocked(id); }
  // Reads the store and not the book in memory, so a test sees whether an unlock was really
  // written.
  std::string StoredBook() { return Engine::KeyValueStore::Instance().GetString("ACHIEVEMENTS").value_or(""); }
  // A won run of `ship`, its chronometer at `seconds` when the boss falls.
  void WinIn(int ship, float seconds, int hits = 0) {
    // Without waves no enemy of the run can add hits or kills. The ship's content stays changed
    // for the rest of the test.
    content.ships.at(static_cast<size_t>(ship)).Waves.clear();
    StartRun(ship);
    Step(0.5f);
    sequencer().m_WaveIndex = 15;
    library().DamageTook = hits;
    // Set after the half second of play and right before the win, so that time played cannot shift
    // the value under test.
    Vorlaine::Core::TimeManager::Instance->m_Chrono = seconds;
    game().Win();
    StepFrames(1);
  }
  void KillFromPool(PoolType type, int count) {
    // Each copy is killed before the next is spawned, so a large count never crowds the arena.
    for (int i = 0; i < count; ++i) Kill(Spawn(type, {-8, 4, 0}));
  }
};

TEST_F(AchievementTest, KillsCountTowardsTheirKindsAchievement) {
  StartQuietRun();
  KillFromPool(PoolType::ENEMY_DEFAULT, 3);
  EXPECT_EQ(achievements().m_FollowerKilled, 3);
  EXPECT_TRUE(Unlocked().empty());
  struct Case {
    PoolType type;
    int needed;
    const char* id;
  };
  for (const Case& c : {Case{PoolType::ENEMY_DEFAULT, Achievements::FOLLOWERS_TO_KILL, "KILL_FOLLOWER"},
                        Case{PoolType::ENEMY_SHIELD, Achievements::PROTECTORS_TO_KILL, "KILL_PROTECTOR"},
                        Case{PoolType::ENEMY_DISTANCE, Achievements::SHOOTERS_TO_KILL, "KILL_SHOOTER"}}) {
    SCOPED_TRACE(c.id);
    // The three followers killed above already count. With a goal of 150, 146 more make 149, one
    // short, and the last kill reaches it.
    const int already = c.type == PoolType::ENEMY_DEFAULT ? 3 : 0;
    KillFromPool(c.type, c.needed - already - 1);
    EXPECT_FALSE(Has(c.id)) << "one short";
    KillFromPool(c.type, 1);
    EXPECT_TRUE(Has(c.id));
  }
  // Exact totals also show that kills of one kind are not counted for another.
  EXPECT_EQ(achievements().m_ProtectorKilled, Achievements::PROTECTORS_TO_KILL);
  EXPECT_EQ(achievements().m_ShooterKilled, Achievements::SHOOTERS_TO_KILL);
}

TEST_F(AchievementTest, AWonRunBeatsItsShipsBossesAndTheLegendBeatsAllFive) {
  struct Case {
    int ship;
    const char* boss;
  };
  // Boss numbers do not follow the ship indices: ship 2 has boss 2, but ship 4 has boss 3 and ship
  // 1 has boss 4.
  for (const Case& c : {Case{0, "BOSS_1_DEFEATED"}, Case{2, "BOSS_2_DEFEATED"}, Case{4, "BOSS_3_DEFEATED"},
                        Case{1, "BOSS_4_DEFEATED"}, Case{3, "BOSS_5_DEFEATED"}}) {
    SCOPED_TRACE(c.ship);
    EndRun(false, c.ship, 14);
    EXPECT_FALSE(Has(c.boss)) << "a lost run beats no boss";
    EndRun(true, c.ship);
    EXPECT_TRUE(Has(c.boss));
  }
  const std::vector<std::string> unlocked = Unlocked();
  // Exactly five, so no boss identifier beyond those checked above was unlocked on the way.
  EXPECT_EQ(std::count_if(unlocked.begin(), unlocked.end(), [](const std::string& id) { return id.starts_with("BOSS_"); }), 5);
}

TEST_F(AchievementTest, TheLegendsWinBeatsAllFiveBosses) {
  EndRun(true, 5);
  for (int boss = 1; boss <= 5; ++boss) EXPECT_TRUE(Has(("BOSS_" + std::to_string(boss) + "_DEFEATED").c_str())) << boss;
}

TEST_F(AchievementTest, AFastWinWithinTheShipsTimeLimit) {
  // Ships are indexed from 0 and these identifiers count from 1, so ship 1 goes with FAST_2.
  const int limit = content.ships.at(1).TimeToGetFastAchievement;
  // With a limit of 300, 301.0 seconds is too slow, while 300.9 below drops its fraction and
  // counts as 300.
  WinIn(1, static_cast<float>(limit) + 1.0f);
  EXPECT_FALSE(Has("FAST_2"));
  WinIn(1, static_cast<float>(limit) + 0.9f);  // whole seconds: the limit itself
  EXPECT_TRUE(Has("FAST_2"));
  EXPECT_FALSE(Has("FAST_1"));
}

TEST_F(AchievementTest, TheBestAndTheWorstRanks) {
  EndRun(false, 0, 4, 6);  // D, D, D
  EXPECT_TRUE(Has("BAD_RANK"));
  EXPECT_FALSE(Has("BEST_RANK"));
  EndRun(true, 0, 15, 0);  // S, S, S
  EXPECT_TRUE(Has("BEST_RANK"));
}

TEST_F(AchievementTest, QuickAndDirtyIsTimeSWithDamageD) {
  // Both wins take 100 seconds, so the time grade stays the same and the third hit alone decides.
  WinIn(1, 100, 2);  // damage B with the Drifter
  EXPECT_FALSE(Has("QUICK_AND_DIRTY"));
  WinIn(1, 100, 3);  // D
  EXPECT_TRUE(Has("QUICK_AND_DIRTY"));
}

TEST_F(AchievementTest, NoOverheatIsAWinWithoutTheOverwhelmState) {
  StartQuietRun();
  // Raising the event stands in for a real overheat, so the gauge need not be filled by firing.
  ship().OnOverHeat.Raise();
  EXPECT_TRUE(Has("OVERHEAT")) << "the first overwhelm state";
  sequencer().m_WaveIndex = 15;
  game().Win();
  StepFrames(1);
  EXPECT_FALSE(Has("NO_OVERHEAT")) << "this run overheated";
  EndRun(false, 0, 10);
  EXPECT_FALSE(Has("NO_OVERHEAT")) << "a lost run";
  // The overheat belonged to the first run only; a later clean win must not be held back by it.
  EndRun(true, 0);
  EXPECT_TRUE(Has("NO_OVERHEAT"));
}

TEST_F(AchievementTest, NeverGiveUpIsAWinAfterLostRunsInARow) {
  for (int lost = 0; lost < Achievements::LOSSES_BEFORE_WIN - 1; ++lost) EndRun(false, 0, 3);
  EndRun(true, 0);
  EXPECT_FALSE(Has("NEVER_GIVE_UP")) << "one loss short";
  // Any win sets the count back to 0, so the losses before it are no help and the second loop has
  // to lose the full number again.
  EXPECT_EQ(achievements().m_LoseCount, 0);
  for (int lost = 0; lost < Achievements::LOSSES_BEFORE_WIN; ++lost) EndRun(false, 0, 3);
  EXPECT_EQ(achievements().m_LoseCount, Achievements::LOSSES_BEFORE_WIN);
  EndRun(true, 0);
  EXPECT_TRUE(Has("NEVER_GIVE_UP"));
}

TEST_F(AchievementTest, SEverywhereIsAnSBestRankOnEveryShip) {
  // Five ships are at the S value of 20 and the last is one below, so a win with ship 4 changes
  // nothing that matters; only raising ship 5 completes the set.
  save().Rank = {20, 20, 20, 20, 20, 19};
  EndRun(true, 4);
  EXPECT_FALSE(Has("S_EVERYWHERE"));
  EndRun(true, 5, 15, 0);
  EXPECT_EQ(save().Rank[5], 20);
  EXPECT_TRUE(Has("S_EVERYWHERE"));
}

TEST_F(AchievementTest, SkillMaxIsEverySkillAtItsTopLevel) {
  save().SkillLevels = std::vector<int32_t>(12, 5);
  // One skill is a single level short of 5, and the currency is ample so that price cannot be why
  // a purchase fails.
  save().SkillLevels[7] = 4;
  save().Currency = 100000;
  OpenShop();
  skillButton(6).OnSelect();
  shop().Buy();
  EXPECT_FALSE(Has("SKILL_MAX")) << "the maxed skill was refused";
  skillButton(7).OnSelect();
  shop().Buy();
  EXPECT_TRUE(Has("SKILL_MAX"));
}

TEST_F(AchievementTest, BuyingAShipUnlocksItsHangar) {
  save().Currency = 100000;
  OpenSelection();
  tile(2).Selection();
  selection().Select();
  // Here the identifier carries the tile's own index, unlike the FAST ones, which are one above
  // the ship's index.
  EXPECT_TRUE(Has("UNLOCK_2"));
}

TEST_F(AchievementTest, TheTutorialsEnd) {
  achievements().TutorialEnd();
  EXPECT_TRUE(Has("TUTORIAL_END"));
}

TEST_F(AchievementTest, AnUnlockIsStoredAtOnceAndAnnouncedOnce) {
  auto& toast = *scene.Find("CNV_AchievementToast")->GetComponent<Vorlaine::Shooter::AchievementToast>();
  StartQuietRun();
  ship().OnOverHeat.Raise();
  // No frame is stepped between the event and this read, so the write has to happen inside the
  // unlock itself. The quotes in the search keep NO_OVERHEAT from matching.
  EXPECT_NE(StoredBook().find("\"OVERHEAT\""), std::string::npos) << StoredBook();
  EXPECT_TRUE(toast.Showing());
  EXPECT_EQ(TextOf(toast.m_Name), "Meltdown");
  EXPECT_EQ(TextOf(toast.m_Header), "ACHIEVEMENT UNLOCKED");
  ship().OnOverHeat.Raise();
  EXPECT_EQ(toast.Waiting(), 0u) << "an unlocked achievement is not announced again";
  // The counter goes on rising after the unlock; only the notice is held back.
  EXPECT_EQ(achievements().m_OverheatUsedCount, 2);
  Step(4);
  EXPECT_FALSE(toast.Showing());
}

TEST_F(AchievementTest, TheHooksOfARunLeaveTheSaveRecordAlone) {
  // The raw stored text is compared, so a change to any field of the record would show. The hooks
  // are called directly, for a lost and a won run, without a run's end, which may save for its own
  // reasons.
  const std::string before = *Engine::KeyValueStore::Instance().GetString("SAVE");
  for (bool won : {false, true}) {
    game().HasWon = won;
    achievements().SteamBossSuccess();
    achievements().SteamRankSuccess(GRADE::S);
    achievements().SteamTimeSuccess();
    achievements().SteamCustomSuccess(std::vector<GRADE>{GRADE::S, GRADE::S, GRADE::D});
    achievements().SteamSuccessSEverywhere();
    achievements().AchievementNeverGiveUp();
  }
  EXPECT_EQ(*Engine::KeyValueStore::Instance().GetString("SAVE"), before);
}

class StoredAchievementsTest : public AchievementTest {
 protected:
  // The second identifier stands for one this build does not know.
  StoredAchievementsTest() : AchievementTest({{"ACHIEVEMENTS", R"({"Unlocked": ["FAST_3", "FROM_A_NEWER_BUILD"]})"}}) {}
};

TEST_F(StoredAchievementsTest, UnlocksOfEarlierGamesStayIncludingUnknownOnes) {
  EXPECT_TRUE(Has("FAST_3"));
  book().Unlock("OVERHEAT");
  // The whole text is compared: the unknown identifier is written back, and the new unlock goes
  // after the stored ones in their old order.
  EXPECT_EQ(StoredBook(), R"({"Unlocked":["FAST_3","FROM_A_NEWER_BUILD","OVERHEAT"]})");
}

class UnreadableAchievementsTest : public AchievementTest {
 protected:
  UnreadableAchievementsTest() : AchievementTest({{"ACHIEVEMENTS", "<not json"}}) {}
};

TEST_F(UnreadableAchievementsTest, AreKeptAsideAndTheBookStartsEmpty) {
  EXPECT_TRUE(Unlocked().empty());
  // The text is kept under a second key because the next unlock overwrites the first one, as the
  // check below shows.
  EXPECT_EQ(Engine::KeyValueStore::Instance().GetString("ACHIEVEMENTS.unreadable"), "<not json");
  book().Unlock("OVERHEAT");
  EXPECT_EQ(StoredBook(), R"({"Unlocked":["OVERHEAT"]})");
}

TEST_F(AchievementTest, TheListShowsEveryAchievementLockedOrNotInEitherLanguage) {
  book().Unlock("BOSS_1_DEFEATED");
  OpenSelection();
  auto& list = achievementList();
  list.Open(nullptr);
  StepFrames(1);
  ASSERT_TRUE(list.IsOpen());
  EXPECT_EQ(TextOf(list.m_Count), "1 / 28");
  // A page has eight entries: three full pages take 24 of the 28, and the last four fill slots 0
  // to 3 of page 4, which leaves slot 4 hidden.
  EXPECT_EQ(list.PageCount(), 4);
  // Page 1: TUTORIAL_END (locked) first; BOSS_1 is the sixth achievement, on page 1.
  EXPECT_EQ(TextOf(list.m_Entries[0].name), "Flight School");
  EXPECT_LT(list.m_Entries[0].group->Alpha(), 1);
  EXPECT_EQ(TextOf(list.m_Entries[5].name), "Knightfall");
  EXPECT_EQ(list.m_Entries[5].group->Alpha(), 1);
  EXPECT_EQ(TextOf(list.m_Entries[2].description), "Destroy 150 followers in one session.");
  list.NextPage();  // BOSS_4, BOSS_5, FAST_1 ...
  EXPECT_EQ(TextOf(list.m_Page), "2 / 4");
  // Slot 2 of the second page is 8 + 2 = 10 counted from 0, the eleventh achievement.
  EXPECT_EQ(TextOf(list.m_Entries[2].name), "Speed Run: Vanilla");
  const int limit = content.ships.at(0).TimeToGetFastAchievement;
  EXPECT_EQ(TextOf(list.m_Entries[2].description),
            "Win with Vanilla in " + std::to_string(limit / 60) + ":" + (limit % 60 < 10 ? "0" : "") + std::to_string(limit % 60) + " or less.");
  list.NextPage();
  list.NextPage();
  EXPECT_FALSE(list.m_Entries[4].group->GetGameObject().ActiveSelf()) << "28 fill three and a half pages";
  list.Close();

  save().CurrentLanguage = Vorlaine::Core::Language::FRANCAIS;
  // The list was closed on its last page; opening it again must return to the first page and fetch
  // the texts in the new language.
  list.Open(nullptr);
  EXPECT_EQ(TextOf(list.m_Entries[5].name), "Chute du Chevalier");
  list.NextPage();
  EXPECT_EQ(TextOf(list.m_Entries[2].name), "Contre la montre : Vanilla");
}

TEST_F(AchievementTest, TheListOpensFromTheSelectionAndItsBackPressStaysThere) {
  OpenSelection();
  Press(SDL_SCANCODE_ESCAPE);  // the selection's back: to the menu
  OpenSelection();
  // Down from the first tile to the buttons under the tiles, right to the achievements.
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_RIGHT);
  Press(SDL_SCANCODE_RETURN);
  ASSERT_TRUE(achievementList().IsOpen());
  // The selection below listens for the same key. If it took this press too, the state would
  // already be MENU at the check that follows.
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(achievementList().IsOpen());
  EXPECT_EQ(game().CurrentState, State::CHARACTER_SELECTION) << "one press closes the list only";
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::MENU);
}

}  // namespace
