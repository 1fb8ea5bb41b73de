#pragma once
// The bridge between game events and the achievements: gameplay and the result screen call
// its hooks, it keeps the counters (never saved), and every hook whose rule holds reports
// its identifier through CheckAchievement to the player's achievement book (the rules are
// written down in Achievements.h).
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/State.h"
#include "game/shooter/progression/Grade.h"

namespace Vorlaine::Shooter {

class SteamSuccessManager : public Engine::Component {
 public:
  static inline SteamSuccessManager* Instance = nullptr;

  SteamSuccessManager() { Instance = this; }
  ~SteamSuccessManager() override {
    if (Instance == this) Instance = nullptr;
  }

  int m_OverheatUsedCount = 0;
  int m_FollowerKilled = 0;
  int m_ProtectorKilled = 0;
  int m_ShooterKilled = 0;
  int m_LoseCount = 0;
  // The overwhelm state was triggered in the current run.
  bool m_UseOverheat = false;

  void Start() override;

  void TutorialEnd();
  void FollowerKilled();
  void ProtectorKilled();
  void ShooterKilled();
  void OverheatUsed();
  void SteamBossSuccess();
  void SteamRankSuccess(GRADE grade);
  void SteamTimeSuccess();
  // `grades`: progression, time, damage.
  void SteamCustomSuccess(std::span<const GRADE> grades);
  void SteamSuccessSEverywhere();
  void SteamUnlockSuccess(int id);
  // `grade`: the run's progression grade (S for a won run).
  void AchievementNoPowerNeeded(GRADE grade);
  void AchievementNeverGiveUp();
  void SteamAllSkills();

  void CheckAchievement(std::string_view achievmentName);
  // On RESULT the run counts for the lost-runs streak; a new run starts without overwhelm.
  void ComputeLoseCount(Core::State state);
};

}  // namespace Vorlaine::Shooter
