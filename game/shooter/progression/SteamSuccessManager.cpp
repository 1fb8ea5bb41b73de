/*
 * Checks achievement rules as game events arrive and passes each earned identifier to the
 * achievement book. Kill counts grow for as long as the component lives, whereas the overheat flag
 * belongs to one run and the lose count to a streak of runs. State changes drive those last two:
 * entering RESULT updates the streak, and entering INGAME from anything but PAUSE clears the flag.
 */
#include "game/shooter/progression/SteamSuccessManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/progression/AchievementBook.h"
#include "game/shooter/progression/Achievements.h"
#include "game/shooter/progression/RunContext.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;

void SteamSuccessManager::Start() {
  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnOverHeat, [this] { OverheatUsed(); });
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { ComputeLoseCount(s); });
}

void SteamSuccessManager::TutorialEnd() { CheckAchievement("TUTORIAL_END"); }

void SteamSuccessManager::FollowerKilled() {
  // The count rises before the test, so the kill that reaches the target already reports. Every
  // later kill reports the same identifier again; the two hooks below work alike.
  if (++m_FollowerKilled >= Achievements::FOLLOWERS_TO_KILL) CheckAchievement("KILL_FOLLOWER");
}

void SteamSuccessManager::ProtectorKilled() {
  if (++m_ProtectorKilled >= Achievements::PROTECTORS_TO_KILL) CheckAchievement("KILL_PROTECTOR");
}

void SteamSuccessManager::ShooterKilled() {
  if (++m_ShooterKilled >= Achievements::SHOOTERS_TO_KILL) CheckAchievement("KILL_SHOOTER");
}

void SteamSuccessManager::OverheatUsed() {
  m_UseOverheat = true;
  ++m_OverheatUsedCount;
  CheckAchievement("OVERHEAT");
}

void SteamSuccessManager::SteamBossSuccess() {
  if (!RunWon()) return;
  const std::array<bool, 6> beaten = Achievements::BossesBeatenBy(CurrentShipData().Index);
  // Bosses are numbered from 1, so slot 0 of the six is skipped.
  for (int boss = 1; boss <= 5; ++boss)
    if (beaten[static_cast<size_t>(boss)]) CheckAchievement(fmt::format("BOSS_{}_DEFEATED", boss));
}

void SteamSuccessManager::SteamRankSuccess(GRADE grade) {
  if (grade == GRADE::S) CheckAchievement("BEST_RANK");
  if (grade == GRADE::D) CheckAchievement("BAD_RANK");
}

void SteamSuccessManager::SteamTimeSuccess() {
  if (!RunWon() || !Core::TimeManager::Instance) return;
  const SpaceShipData& ship = CurrentShipData();
  // Finishing exactly on the limit still counts. Ship indices start at 0 and identifiers at 1, so
  // ship 0 reports FAST_1.
  if (Core::TimeManager::Instance->GetCurrentTimeInSecond() <= ship.TimeToGetFastAchievement)
    CheckAchievement(fmt::format("FAST_{}", ship.Index + 1));
}

void SteamSuccessManager::SteamCustomSuccess(std::span<const GRADE> grades) {
  // All three grades are read below, so a shorter span is ignored as a whole.
  if (grades.size() < 3) return;
  if (grades[1] == GRADE::S && grades[2] == GRADE::D) CheckAchievement("QUICK_AND_DIRTY");
  AchievementNoPowerNeeded(grades[0]);
}

void SteamSuccessManager::SteamSuccessSEverywhere() {
  const Core::Data* data = SaveRecord();
  // all_of is true for an empty range; without this size test an empty rank list would earn the
  // achievement.
  if (!data || data->Rank.size() < 6) return;
  if (std::all_of(data->Rank.begin(), data->Rank.end(), [](int32_t rank) { return rank == 20; }))
    CheckAchievement("S_EVERYWHERE");
}

void SteamSuccessManager::SteamUnlockSuccess(int id) {
  // Any id outside 1 to 5 is ignored, as no identifier is built for it.
  if (id >= 1 && id <= 5) CheckAchievement(fmt::format("UNLOCK_{}", id));
}

void SteamSuccessManager::AchievementNoPowerNeeded(GRADE grade) {
  if (grade == GRADE::S && !m_UseOverheat) CheckAchievement("NO_OVERHEAT");
}

void SteamSuccessManager::AchievementNeverGiveUp() {
  // The streak must be tested before the next line clears it. After two losses and a win, this
  // test sees 2 and the count then drops to 0.
  if (RunWon() && m_LoseCount >= Achievements::LOSSES_BEFORE_WIN) CheckAchievement("NEVER_GIVE_UP");
  m_LoseCount = RunWon() ? 0 : m_LoseCount + 1;
  Engine::Log::Info("", "[STAT]4 Lose count = {}", m_LoseCount);
}

void SteamSuccessManager::SteamAllSkills() {
  const Core::Data* data = SaveRecord();
  if (!data) return;
  if (std::all_of(data->SkillLevels.begin(), data->SkillLevels.end(), [](int32_t level) { return level == 5; }))
    CheckAchievement("SKILL_MAX");
}

void SteamSuccessManager::CheckAchievement(std::string_view achievmentName) {
  // Without a book the report is dropped, not queued.
  if (AchievementBook::Instance) AchievementBook::Instance->Unlock(achievmentName);
}

void SteamSuccessManager::ComputeLoseCount(State state) {
  if (state == State::RESULT) AchievementNeverGiveUp();
  // Coming back from PAUSE continues the same run, so an overheat used before the pause must still
  // count.
  if (state == State::INGAME && GameManager::Instance->PreviousState != State::PAUSE) m_UseOverheat = false;
}

}  // namespace Vorlaine::Shooter
