/*
 * Keeps one skill highlighted, shows its details and turns input into purchases. A tile that
 * becomes selected calls ChangeSkill, which records it as current and fills the panel, then raises
 * OnSelectSkill, which makes UnselectSkills dim the others. Buying starts from a tile's OnAct and
 * goes through Buy to the current tile, which calls ChangeSkill again after a success so the panel
 * shows the new level. m_CurrentSkillUIButton and m_SkillData are the shared state and are changed
 * together in ChangeSkill.
 */
#include "game/shooter/progression/CanvasSkillSelection.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/progression/ScreenFocus.h"
#include "game/shooter/progression/SkillUIButton.h"
#include "game/shooter/progression/TileInput.h"
#include "game/shooter/skills/BaseSkillData.h"
#include "game/shooter/skills/SavedSkillLevel.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void CanvasSkillSelection::Start() {
  m_PlayerInputAction = ScreenFocus::BackAction(*this, State::SKILL_SELECTION, [this] { Back(); });
  for (const Engine::Ref<SkillUIButton>& ref : m_SkillUIButton)
    if (SkillUIButton* button = ref.Get()) {
      Listen(button->OnSelectSkill, [this] { UnselectSkills(); });
      // The purchase goes to whichever tile is current at the time of the press, not to the tile
      // captured here.
      if (auto* input = button->GetGameObject().GetComponent<TileInput>()) Listen(input->OnAct, [this] { Buy(); });
    }
}

void CanvasSkillSelection::OnEnable() {
  // Stamps this frame as a change of front, so the Cancel press that opened this screen cannot
  // also close it.
  if (ScreenFocus::Instance) ScreenFocus::Instance->FrontChanged();
  // Selecting the current skill again rereads its level and rewrites the texts, which picks up a
  // language changed since the last visit.
  if (SkillUIButton* current = m_CurrentSkillUIButton.Get()) ChangeSkill(m_SkillData, *current);
  if (Engine::UI::Text* buy = m_TextBuy.Get()) buy->SetText(FrenchIsChosen() ? "ACHETER" : "BUY");
  // Once the buttons have shown themselves, the highlighted one takes the keyboard and pad.
  Invoke("SelectCurrentSkill", 0, [this] {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    // Both are tested here because this runs later than OnEnable, and either may be absent by
    // then.
    if (events && m_CurrentSkillUIButton) events->SetSelectedGameObject(&m_CurrentSkillUIButton->GetGameObject());
  });
}

void CanvasSkillSelection::Back() {
  AudioManager::Play(AudioEvents::UI_Select);
  GameManager* game = GameManager::Instance;
  if (!game) return;
  if (game->PreviousState == State::MENU) game->Menu();
  else game->InCharacterSelection();
}

void CanvasSkillSelection::Buy() {
  if (SkillUIButton* current = m_CurrentSkillUIButton.Get()) current->Buy();
}

void CanvasSkillSelection::ChangeSkill(Skills::BaseSkillData* skill, SkillUIButton& button) {
  // Passing the button that is already current, as OnEnable and a finished purchase do, must not
  // fade its frame.
  if (SkillUIButton* current = m_CurrentSkillUIButton.Get(); current && current != &button) current->OnUnSelect();
  AudioManager::Play(AudioEvents::UI_Move);
  m_CurrentSkillUIButton = button;
  m_SkillData = skill;
  // With no skill the button still becomes current, but the panel keeps its former texts.
  if (!skill) return;
  // The panel may show before the buttons have read the record.
  skill->Level = Skills::SavedSkillLevel(*skill);
  if (Engine::UI::Text* title = m_CurrentSkillTitle.Get()) title->SetText(skill->GetCurrentName());
  if (Engine::UI::Text* description = m_CurrentSkillDescription.Get()) description->SetText(skill->GetCurrentDescription());
  if (Engine::UI::Text* level = m_CurrentSkillLevel.Get())
    level->SetText(Fill(ProgressionTexts::Get("shop.level"), {{"level", fmt::format("{}", skill->Level)},
                                                              {"max", fmt::format("{}", skill->LevelMax)}}));
}

void CanvasSkillSelection::UnselectSkills() {
  // Tiles are compared by their skill, not by their address, so m_SkillData must already hold the
  // new skill when this runs.
  for (const Engine::Ref<SkillUIButton>& ref : m_SkillUIButton)
    if (SkillUIButton* button = ref.Get(); button && button->Data() != m_SkillData) button->OnUnSelect();
}

}  // namespace Vorlaine::Shooter
