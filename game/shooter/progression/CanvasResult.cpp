/*
 * Grades a finished run, stores its outcome and plays the timed reveal. OnEnable does all the
 * grading and record keeping at once, then leaves the visible steps to delayed tweens and Invoke
 * calls, so the delays across ShowGrade, RevealBlocks and SetCurrency form one timeline and must
 * be changed together. Coins follow a separate chain, SetCurrency to CurrencyAnimation to
 * EarnCoins. m_CoinsPending marks coins still owed, and whichever comes first, the chain or an
 * early exit through CreditPendingCoins, pays them and clears it.
 */
#include "game/shooter/progression/CanvasResult.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/RunContext.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/progression/ScreenButton.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/progression/TimeGradeManager.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/SavedSkillLevel.h"
#include "game/shooter/skills/SkillManager.h"
#include "game/util/CountingText.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Engine::Ease;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

// Counted in ships that have each won a run, not in victories.
constexpr int BOSSES_TO_UNLOCK = 5;
// Three grades pay from 150 to 1500 coins, so this ratio keeps the flight between 7 and 75 coins.
constexpr int COINS_PER_FLYING_COIN = 20;

// A percentage; 0 means no bonus, which is also the answer without a Library.
float CurrencyBonus() { return Skills::Library::Instance ? Skills::Library::Instance->CurrencyBonus : 0.0f; }

// Alpha 0 at once, then `to` over `duration` after `delay`.
template <class T>
void FadeIn(T* target, float duration, float delay, float to = 1) {
  // Callers pass the result of Get() directly, so an unset reference arrives here as null and is
  // skipped.
  if (!target) return;
  target->SetAlpha(0);
  Engine::DOFade(*target, to, duration).SetDelay(delay);
}

}  // namespace

void CanvasResult::Awake() {
  m_OnBackground = Engine::Application::OnWillEnterBackground().Subscribe([this] { CreditPendingCoins(); });
  m_OnQuitting = Engine::Application::OnQuitting().Subscribe([this] { CreditPendingCoins(); });
}

void CanvasResult::Start() {
  for (const Engine::Ref<ScreenButton>& button : m_Buttons)
    if (ScreenButton* b = button.Get()) Listen(b->OnSelectButton, [this](ScreenButton& selected) { DeselectButton(selected); });
}

void CanvasResult::Restart() {
  if (GameManager::Instance) GameManager::Instance->InCharacterSelection();
}

void CanvasResult::Skills() {
  if (GameManager::Instance) GameManager::Instance->InSkillSelection();
}

// The selected button gets the move sound and the others are told to deselect, so one highlight
// remains among the listed buttons.
void CanvasResult::DeselectButton(ScreenButton& button) {
  for (const Engine::Ref<ScreenButton>& ref : m_Buttons) {
    ScreenButton* b = ref.Get();
    if (b == &button) AudioManager::Play(AudioEvents::UI_Move);
    else if (b) b->OnDeselect();
  }
}

// S is kept for a won run, whatever the wave count. Otherwise the highest threshold reached
// decides: 11 waves miss the 12 for A and give B.
GRADE CanvasResult::GetProgressionRank() const {
  if (RunWon()) return GRADE::S;
  const int waves = EnemyManager::Instance ? EnemyManager::Instance->WaveIndex() : 0;
  if (waves >= 12) return GRADE::A;
  if (waves >= 9) return GRADE::B;
  if (waves >= 5) return GRADE::C;
  return GRADE::D;
}

GRADE CanvasResult::GetTimerRank() const {
  if (TimeGradeManager* grading = TimeGradeManager::Instance) return grading->GetResult();
  Engine::Log::Error("CanvasResult", "no TimeGradeManager in the scene; the time grade is D");
  return GRADE::D;
}

GRADE CanvasResult::GetLifeRank() const {
  // Without a Library the run counts as having taken no hit, which is S for every ship.
  const int hits = Skills::Library::Instance ? Skills::Library::Instance->DamageTook : 0;
  return LifeRank(hits, CurrentShipData().Index);
}

// Each group of ships has its own tolerance. Two hits give B with ships 1 to 3, A with ship 4, D
// with ship 5 and A with the rest. Ships 1 to 3 have no C, and ship 5 drops from S to D at the
// first hit. An unknown index falls under the default scale.
GRADE CanvasResult::LifeRank(int hits, int shipIndex) {
  switch (shipIndex) {
    case 1:
    case 2:
    case 3:
      if (hits <= 0) return GRADE::S;
      if (hits == 1) return GRADE::A;
      return hits == 2 ? GRADE::B : GRADE::D;
    case 4:
      if (hits <= 1) return GRADE::S;
      if (hits <= 3) return GRADE::A;
      if (hits <= 5) return GRADE::B;
      return hits == 6 ? GRADE::C : GRADE::D;
    case 5: return hits <= 0 ? GRADE::S : GRADE::D;
    default:
      if (hits <= 1) return GRADE::S;
      if (hits == 2) return GRADE::A;
      if (hits <= 4) return GRADE::B;
      return hits == 5 ? GRADE::C : GRADE::D;
  }
}

int CanvasResult::RankToCurrency(GRADE grade) {
  // Read by the numeric value of the grade, so the amounts must stay in the order of the GRADE
  // enum.
  constexpr int kCurrency[] = {500, 300, 200, 100, 50};
  const auto index = static_cast<int32_t>(grade);
  // A value cast from a bad integer would read past the table, so it throws instead.
  if (index < 0 || index >= GRADE_COUNT)
    throw std::out_of_range(fmt::format("grade: {} is outside the grades 0..{}", index, GRADE_COUNT - 1));
  return kCurrency[index];
}

int CanvasResult::ComputeCurrencyToEarn(std::span<const GRADE> grades) {
  int sum = 0;
  for (GRADE grade : grades) sum += RankToCurrency(grade);
  return sum;
}

int CanvasResult::WithBonus(int earned, float percent) {
  // Integer arithmetic throughout: the percentage loses its fraction first, then the division
  // rounds down. 350 coins at 15 percent make 5250 / 100 = 52 extra, so 402.
  return earned + earned * static_cast<int>(percent) / 100;
}

// Text and colours are set immediately but stay invisible until the delay passes; the sound uses
// the same delay so that both arrive together.
void CanvasResult::ShowGrade(Engine::UI::Text* label, GRADE grade, float delay) {
  if (!label) return;
  label->SetText(RankToString(grade));
  label->SetColorGradientPreset(m_ColorGradient[static_cast<size_t>(grade)]);
  FadeIn(label, 0.3f, delay);
  Invoke("PlayGradeApparitionSound", delay, [this] { PlayGradeApparitionSound(); });
}

void CanvasResult::OnEnable() {
  // A show left half way (a pending credit) is finished before this one starts.
  CreditPendingCoins();
  // Steps still scheduled from an earlier show would otherwise fire in the middle of this one.
  CancelInvoke();
  if (Engine::UI::Canvas* canvas = GetGameObject().GetComponentInParent<Engine::UI::Canvas>()) canvas->UpdateLayout();
  if (Engine::GameObject* canBuy = m_CanBuy.Get()) canBuy->SetActive(false);
  if (Engine::UI::CanvasGroup* buttons = m_ButtonCanvasGroup.Get()) {
    buttons->SetAlpha(0);
    // The buttons stay dead until EnableButtons runs at the end of their fade, 8.9 s in.
    buttons->SetInteractable(false);
  }
  FadeIn(m_ImageBackground.Get(), 0.6f, 0.1f);

  const SpaceShipData& ship = CurrentShipData();
  const bool won = RunWon();
  if (Engine::UI::Text* title = m_Title.Get()) {
    title->SetText(FrenchIsChosen() ? (won ? "VICTOIRE" : "DEFAITE") : (won ? "VICTORY" : "DEFEAT"));
    title->SetColor(won ? m_ColorWin : m_ColorLose);
  }
  if (Engine::UI::Text* name = m_SpaceshipName.Get())
    name->SetText(FrenchIsChosen() ? "Vaisseau : " + ship.SpaceShipName_FRA : "Spaceship : " + ship.SpaceShipName_ENG);

  const int waves = EnemyManager::Instance ? EnemyManager::Instance->WaveIndex() : 0;
  const int maxWave = Skills::Library::Instance ? Skills::Library::Instance->MaxWave : EnemyManager::WAVE_LIMIT;
  if (Engine::UI::Text* t = m_ProgressionResult.Get()) t->SetText(fmt::format("{}/{}", waves, maxWave));
  if (Engine::UI::Text* t = m_TimeResult.Get())
    t->SetText(Core::TimeManager::Instance ? Core::TimeManager::Instance->GetCurrentTime() : "0:00");
  if (Engine::UI::Text* t = m_LifeBonusResult.Get())
    t->SetText(fmt::format("{}", Skills::Library::Instance ? Skills::Library::Instance->DamageTook : 0));

  // The order is fixed: progression, time, damage. The labels below read it by index, and the
  // achievements receive the same array.
  m_Grades = {GetProgressionRank(), GetTimerRank(), GetLifeRank()};
  ShowGrade(m_ProgressionGrade.Get(), m_Grades[0], 2.0f);
  ShowGrade(m_TimeResultGrade.Get(), m_Grades[1], 2.5f);
  ShowGrade(m_LifeBonusResultGrade.Get(), m_Grades[2], 3.0f);

  const int total = ComputeTotal(m_Grades);
  const GRADE rank = RankToGrade(total);
  if (Engine::UI::Text* label = m_Rank.Get()) {
    label->SetText(RankToString(rank));
    label->SetColorGradientPreset(m_ColorGradient[static_cast<size_t>(rank)]);
    Engine::Transform& t = label->GetTransform();
    Engine::DOKill(t);
    t.SetLocalScale(glm::vec3(0));
    Engine::DOScale(t, 1.0f, 0.4f).SetDelay(4.5f).SetEase(Ease::OutBack);
  }
  RevealBlocks();

  // The amount is set before the flag, because from then on any early exit credits
  // m_CurrencyEarned. The bonus is not in it yet; EarnCoins adds that.
  m_CurrencyEarned = ComputeCurrencyToEarn(m_Grades);
  m_CoinsPending = true;
  // The rest of the chain adds its own delays: 5.2 s here, 0.6 s to the coin flight and 1.5 s to
  // the credit make 7.3 s.
  Invoke("SetCurrency", 5.2f, [this] { SetCurrency(); });
  if (Engine::UI::CanvasGroup* buttons = m_ButtonCanvasGroup.Get())
    Engine::DOFade(*buttons, 1.0f, 0.4f).SetDelay(8.5f).OnComplete([this] { EnableButtons(); });

  // Stored as soon as the screen shows, not when the rank appears, so leaving during the reveal
  // does not lose it. It also has to precede SaveData below for the save to include it.
  const bool shipUnlocked = StoreResult(total);
  if (Engine::UI::Text* banner = m_NewShip.Get()) {
    banner->GetGameObject().SetActive(shipUnlocked);
    const SpaceShipData* unlocked = m_ShipUnlockedByBosses;
    const std::string name = unlocked ? Pick(unlocked->SpaceShipName_ENG, unlocked->SpaceShipName_FRA) : "";
    banner->SetText(Fill(ProgressionTexts::Get("result.new_ship"), {{"ship", name}}));
    if (shipUnlocked) FadeIn(banner, 0.4f, 4.5f);
  }
  if (Core::DataManager::Instance) Core::DataManager::Instance->SaveData(0.5f);

  if (SteamSuccessManager* achievements = SteamSuccessManager::Instance) {
    achievements->SteamBossSuccess();
    achievements->SteamRankSuccess(rank);
    achievements->SteamTimeSuccess();
    achievements->SteamCustomSuccess(m_Grades);
    achievements->SteamSuccessSEverywhere();
  }
}

// The grades fade in large at the start place from 1.5 s, then from 4.0 s move and shrink to their
// final place. The rank appears at 4.5 s with its sound and slides left at 5.0 s, and the coin
// block follows at 5.2 s, together with SetCurrency.
void CanvasResult::RevealBlocks() {
  if (Engine::UI::CanvasGroup* grades = m_GradesCanvasGroup.Get()) {
    FadeIn(grades, 1.0f, 1.5f);
    Engine::Transform& t = grades->GetTransform();
    Engine::DOKill(t);
    if (Engine::Transform* start = m_StartPlace.Get()) t.SetLocalPosition(start->LocalPosition());
    t.SetLocalScale(glm::vec3(1.5f, 1.5f, 1));
    if (Engine::Transform* end = m_EndPlace.Get()) Engine::DOLocalMove(t, end->LocalPosition(), 0.6f).SetDelay(4.0f);
    Engine::DOScale(t, 1.0f, 1.0f).SetDelay(4.0f);
  }
  if (Engine::UI::CanvasGroup* rank = m_RankCanvasGroup.Get()) {
    FadeIn(rank, 1.0f, 4.5f);
    Engine::Transform& t = rank->GetTransform();
    glm::vec3 local = t.LocalPosition();
    // The previous show left the block at x = -125, so it is centred again before it slides.
    t.SetLocalPosition({0, local.y, local.z});
    Engine::DOLocalMoveX(t, -125.0f, 0.4f).SetDelay(5.0f);
  }
  Invoke("PlayFinalRankSound", 4.5f, [this] { PlayFinalRankSound(); });
  if (Engine::UI::CanvasGroup* currency = m_CurrencyContainerGroup.Get()) FadeIn(currency, 0.2f, 5.2f);
  // Without a bonus this block is left untouched and no fade is started for it.
  if (Engine::UI::CanvasGroup* bounty = m_BountyHunterContainerGroup.Get(); bounty && CurrencyBonus() > 0) {
    Engine::DOKill(*bounty);
    FadeIn(bounty, 0.2f, 5.5f);
  }
}

// Returns true only when this run adds the unlocked ship. A lost run still updates the best rank;
// a missing record or a ship without an entry stores nothing.
bool CanvasResult::StoreResult(int total) {
  Core::Data* record = SaveRecord();
  if (!record) return false;
  Core::Data& data = *record;
  const int i = CurrentShipData().Index;
  if (i < 0 || i >= static_cast<int>(data.Rank.size()) || i >= static_cast<int>(data.BossDone.size())) {
    Engine::Log::Error("CanvasResult", "ship {} has no entry in the save record; its result is not kept", i);
    return false;
  }
  // Keeps the better of the two, so a weaker run does not lower a stored rank.
  data.Rank[static_cast<size_t>(i)] = std::max(data.Rank[static_cast<size_t>(i)], total);
  if (!RunWon()) return false;
  data.BossDone[static_cast<size_t>(i)] = true;
  // Counted after this run's flag is set, so the win that completes the set unlocks the ship at
  // once. Flags are per ship: winning five times with one ship counts as 1.
  const auto beaten = std::count(data.BossDone.begin(), data.BossDone.end(), true);
  const auto& owned = data.SkinAvailable;
  // The search through the owned ships keeps a later win from adding the ship twice and announcing
  // it again.
  if (beaten < BOSSES_TO_UNLOCK || std::find(owned.begin(), owned.end(), SHIP_UNLOCKED_BY_BOSSES) != owned.end())
    return false;
  if (SteamSuccessManager::Instance) SteamSuccessManager::Instance->SteamUnlockSuccess(SHIP_UNLOCKED_BY_BOSSES);
  data.SkinAvailable.push_back(SHIP_UNLOCKED_BY_BOSSES);
  return true;
}

// Earnings and bonus count up on separate labels. With 700 coins and a bonus of 10 percent, the
// first runs to 700 and the second to 70.
void CanvasResult::SetCurrency() {
  if (TextHelpers::CountingText* counter = m_CurrencyCountingText.Get()) {
    counter->SetValue(0);
    AudioManager::Play(AudioEvents::CountingText);
    counter->CountTo(m_CurrencyEarned, 0.4f);
  }
  if (const float bonus = CurrencyBonus(); bonus > 0)
    if (TextHelpers::CountingText* counter = m_CurrencyCountingTextBonus.Get()) {
      counter->SetValue(0);
      counter->CountTo(bonus * static_cast<float>(m_CurrencyEarned) / 100.0f, 0.4f);
    }
  Invoke("CurrencyAnimation", 0.6f, [this] { CurrencyAnimation(); });
}

void CanvasResult::CurrencyAnimation() {
  // Only the flight depends on a listener; the credit below is scheduled either way. The division
  // drops the remainder, so 700 coins send 35 and 150 send 7, which affects the animation and not
  // the amount credited.
  if (CurrencyManager* currency = CurrencyManager::Instance; currency && currency->OnEarnCurrency.ListenerCount() > 0)
    currency->OnEarnCurrency.Raise(m_CurrencyEarned / COINS_PER_FLYING_COIN);
  Invoke("EarnCoins", 1.5f, [this] { EarnCoins(); });
}

void CanvasResult::EarnCoins() {
  if (!m_CoinsPending) return;
  // Cleared before anything is paid, so a run is credited once. Since the next line writes the
  // bonus back into m_CurrencyEarned, a second pass would also apply it twice.
  m_CoinsPending = false;
  if (const float bonus = CurrencyBonus(); bonus > 0) m_CurrencyEarned = WithBonus(m_CurrencyEarned, bonus);
  if (CurrencyManager::Instance) CurrencyManager::Instance->EarnCoins(m_CurrencyEarned);
  else Engine::Log::Error("CanvasResult", "no CurrencyManager in the scene; {} coins are not credited", m_CurrencyEarned);
  Engine::GameObject* canBuy = m_CanBuy.Get();
  if (!canBuy || !Skills::SkillManager::Instance) return;
  // Checked after the credit so that the new coins count; one affordable skill is enough to show
  // the marker.
  for (const Skills::BaseSkillData& skill : Skills::SkillManager::Instance->DefaultSkills)
    if (Skills::NextLevelAffordable(skill)) canBuy->SetActive(true);
}

void CanvasResult::CreditPendingCoins() {
  if (!m_CoinsPending) return;
  // Drops the timer for the credit made here. If an earlier step of the chain is still to run and
  // schedules EarnCoins again, the cleared flag makes that call return at once.
  CancelInvoke("EarnCoins");
  EarnCoins();
}

void CanvasResult::OnDisable() {
  // Pays what is owed before the remaining steps are dropped, since cancelling alone would discard
  // the scheduled credit.
  CreditPendingCoins();
  CancelInvoke();
}

void CanvasResult::EnableButtons() {
  Engine::UI::CanvasGroup* buttons = m_ButtonCanvasGroup.Get();
  if (!buttons) return;
  buttons->SetInteractable(true);
  // Keyboard and pad players find the first button ready.
  Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  if (events && !m_Buttons.empty() && m_Buttons.front())
    events->SetSelectedGameObject(&m_Buttons.front()->GetGameObject());
}

void CanvasResult::PlayGradeApparitionSound() { AudioManager::Play(AudioEvents::GradeApparition); }
void CanvasResult::PlayFinalRankSound() { AudioManager::Play(AudioEvents::FinalGradeApparition); }

}  // namespace Vorlaine::Shooter
