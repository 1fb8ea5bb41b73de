#pragma once
// The RESULT screen. When it shows it grades the run (progression, time, damage taken),
// averages the three into the final rank, works out the coins earned, writes the best rank,
// the boss victory and a ship unlock into the save record, and reveals it all in a timed
// sequence: title, the grade letters one by one with a sound each, the rank, the coins
// counting up (with the bounty bonus), the coin flight, then the buttons.
//
// The coins are credited 7.3 s in. A game that quits, goes to the background or leaves the
// screen before then is credited at that moment, so no run's earnings are lost.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "game/shooter/progression/Grade.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vorlaine::TextHelpers {
class CountingText;
}

namespace Vorlaine::Shooter {

class ScreenButton;
struct SpaceShipData;

class CanvasResult : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_Title;
  Engine::Ref<Engine::UI::Text> m_SpaceshipName;
  Engine::Color m_ColorWin = Engine::Color::white;
  Engine::Color m_ColorLose = Engine::Color::white;
  Engine::Ref<Engine::UI::Text> m_ProgressionResult;
  Engine::Ref<Engine::UI::Text> m_TimeResult;
  Engine::Ref<Engine::UI::Text> m_LifeBonusResult;
  Engine::Ref<Engine::UI::Text> m_ProgressionGrade;
  Engine::Ref<Engine::UI::Text> m_TimeResultGrade;
  Engine::Ref<Engine::UI::Text> m_LifeBonusResultGrade;
  Engine::Ref<Engine::UI::Text> m_Rank;
  Engine::Ref<Engine::UI::Image> m_ImageBackground;
  std::array<Engine::UI::ColorGradient, GRADE_COUNT> m_ColorGradient{};
  Engine::Ref<Engine::UI::CanvasGroup> m_GradesCanvasGroup;
  Engine::Ref<Engine::UI::CanvasGroup> m_RankCanvasGroup;
  Engine::Ref<Engine::UI::CanvasGroup> m_ButtonCanvasGroup;
  Engine::Ref<Engine::UI::CanvasGroup> m_CurrencyContainerGroup;
  Engine::Ref<Engine::UI::CanvasGroup> m_BountyHunterContainerGroup;
  Engine::Ref<TextHelpers::CountingText> m_CurrencyCountingText;
  Engine::Ref<TextHelpers::CountingText> m_CurrencyCountingTextBonus;
  // Siblings of the grades block: where it starts, big, and where it settles.
  Engine::Ref<Engine::Transform> m_StartPlace;
  Engine::Ref<Engine::Transform> m_EndPlace;
  Engine::Ref<Engine::GameObject> m_CanBuy;
  int m_CurrencyEarned = 0;
  std::vector<Engine::Ref<ScreenButton>> m_Buttons;
  // Announces the ship this run made available (m_ShipUnlockedByBosses); hidden otherwise.
  Engine::Ref<Engine::UI::Text> m_NewShip;
  const SpaceShipData* m_ShipUnlockedByBosses = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Restart();
  void Skills();
  void DeselectButton(ScreenButton& button);

  GRADE GetProgressionRank() const;
  GRADE GetTimerRank() const;
  GRADE GetLifeRank() const;
  // The damage grade of `hits` with ship `shipIndex`.
  static GRADE LifeRank(int hits, int shipIndex);
  // The integer average of the grades' points; 0 for none.
  static int ComputeTotal(std::span<const GRADE> grades) { return AveragePoints(grades, 0); }
  static GRADE RankToGrade(int rank) { return Shooter::RankToGrade(rank); }
  static std::string_view RankToString(GRADE grade) { return Shooter::RankToString(grade); }
  static int ComputeCurrencyToEarn(std::span<const GRADE> grades);
  static int RankToCurrency(GRADE grade);
  // What the bounty bonus `percent` makes of `earned`, as credited.
  static int WithBonus(int earned, float percent);

  void SetCurrency();
  void CurrencyAnimation();
  void EarnCoins();
  void EnableButtons();
  void PlayGradeApparitionSound();
  void PlayFinalRankSound();

 private:
  void ShowGrade(Engine::UI::Text* label, GRADE grade, float delay);
  // Rank, boss victory and the ship-5 unlock; true when ship 5 became available.
  bool StoreResult(int total);
  void RevealBlocks();
  void CreditPendingCoins();
  std::array<GRADE, 3> m_Grades{};
  bool m_CoinsPending = false;
  Engine::ScopedConnection m_OnBackground;
  Engine::ScopedConnection m_OnQuitting;
};

}  // namespace Vorlaine::Shooter
