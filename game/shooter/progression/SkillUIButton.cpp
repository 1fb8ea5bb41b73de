/*
 * Shows one skill's cost, level and affordability, and carries out its purchase. The saved level
 * is the authority, and m_Data->Level is a copy reread before it is shown or used for buying. A
 * purchase writes the level and the coins through CurrencyManager, whose OnCurrencySpent updates
 * the affordability mark of each listening tile; this tile then refreshes itself and the screen's
 * panel. Selection runs through OnSelect, which informs the screen first and its listeners
 * afterwards.
 */
#include "game/shooter/progression/SkillUIButton.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/progression/CanvasSkillSelection.h"
#include "game/shooter/progression/CurrencyManager.h"
#include "game/shooter/progression/SkillIcon.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/progression/TileInput.h"
#include "game/shooter/skills/BaseSkillData.h"
#include "game/shooter/skills/SavedSkillLevel.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

constexpr Engine::Color PIP_EMPTY{1, 1, 1, 0.3f};

}  // namespace

void SkillUIButton::Start() {
  // Every tile listens, because coins spent on one skill can put another out of reach.
  if (CurrencyManager::Instance) Listen(CurrencyManager::Instance->OnCurrencySpent, [this] { UpdateUI(); });
  m_LockPosition = glm::vec3(0);
  if (auto* input = GetGameObject().GetComponent<TileInput>()) Listen(input->OnSelected, [this] { OnSelect(); });
}

void SkillUIButton::OnEnable() { Refresh(); }

void SkillUIButton::Refresh() {
  if (!m_Data) return;
  if (SkillIcon* icon = m_ButtonImage.Get()) icon->SetSymbol(m_Data->SkillSprite);
  m_Data->Level = Skills::SavedSkillLevel(*m_Data);
  // At the top level there is no next level to price, so GetCost is not called.
  if (Engine::UI::Text* cost = m_TXT_Cost.Get())
    cost->SetText(m_Data->Level == m_Data->LevelMax ? std::string("MAX") : fmt::format("{}", m_Data->GetCost()));
  // At level 3, pips 0, 1 and 2 get the active colour and the rest PIP_EMPTY.
  for (int i = 0; i < PIPS; ++i)
    if (Engine::UI::Image* pip = m_LevelImage[static_cast<size_t>(i)].Get()) pip->SetColor(i < m_Data->Level ? m_ActiveColor : PIP_EMPTY);
  UpdateUI();
}

// Touches only the mark, since spending coins elsewhere does not alter this skill's level or cost.
void SkillUIButton::UpdateUI() {
  if (Engine::GameObject* canBuy = m_CanBuy.Get()) canBuy->SetActive(m_Data && Skills::NextLevelAffordable(*m_Data));
}

void SkillUIButton::Buy() {
  if (!m_Data) return;
  Skills::BaseSkillData& skill = *m_Data;
  skill.Level = Skills::SavedSkillLevel(skill);
  const bool affordable = Skills::NextLevelAffordable(skill);
  // Fixed before the purchase and captured by value, so the grant writes exactly one level above
  // the saved one.
  const int next = skill.Level + 1;
  // Affordability has to be tested first, because CurrencyManager::Buy takes the coins without
  // looking at the balance.
  const bool bought = affordable && CurrencyManager::Instance &&
                      CurrencyManager::Instance->Buy(skill.GetCost(), [&skill, next](Core::Data& data) {
                        // An ID outside the record's levels makes at() throw before any coins are
                        // taken.
                        data.SkillLevels.at(static_cast<size_t>(skill.SkillID)) = next;
                      });
  Engine::Transform& t = GetTransform();
  // Too few coins, no CurrencyManager and a refused write all end here with the same response.
  if (!bought) {
    AudioManager::Play(AudioEvents::UI_Cancel);
    Engine::DOKill(t);
    // A press during an earlier shake or bounce would leave the tile displaced or scaled, so it is
    // put back to rest before shaking again.
    t.SetLocalScale(glm::vec3(1));
    t.SetLocalPosition(m_LockPosition);
    Engine::DOShakePosition(t, 0.2f, 10, 100, 90, false, true);
    return;
  }
  AudioManager::Play(AudioEvents::UI_Buy);
  Engine::DOKill(t);
  Engine::DOScale(t, 1.1f, 0.1f);
  // The delay of 0.2 s lets the 0.1 s growth finish before the tile shrinks back.
  Engine::DOScale(t, 1.0f, 0.2f).SetDelay(0.2f).SetEase(Engine::Ease::OutBack);
  // The event raised during the purchase updated only the mark; the cost and pips still show the
  // old level until this.
  Refresh();
  if (CanvasSkillSelection* screen = m_CanvasSkillSelection.Get()) screen->ChangeSkill(&skill, *this);
  if (SteamSuccessManager::Instance) SteamSuccessManager::Instance->SteamAllSkills();
}

void SkillUIButton::OnSelect() {
  if (CanvasSkillSelection* screen = m_CanvasSkillSelection.Get()) screen->ChangeSkill(m_Data, *this);
  if (Engine::UI::Image* frame = m_Selection.Get()) {
    Engine::DOKill(*frame);
    Engine::DOFade(*frame, 1.0f, 0.2f);
  }
  // Must come after ChangeSkill: the screen answers by dimming tiles whose skill is not the
  // current one, which would otherwise include this tile.
  OnSelectSkill.Raise();
}

void SkillUIButton::OnUnSelect() {
  if (Engine::UI::Image* frame = m_Selection.Get()) {
    // Stops a fade-in still running, which would work against the fade-out; the frame then stays
    // faintly visible at 0.2.
    Engine::DOKill(*frame);
    Engine::DOFade(*frame, 0.2f, 0.2f);
  }
}

}  // namespace Vorlaine::Shooter
