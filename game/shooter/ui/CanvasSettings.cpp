#include "game/shooter/ui/CanvasSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Save.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/ui/BaseSettingArea.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void CanvasSettings::Start() {
  m_PlayerInputAction = std::make_unique<Engine::DefaultInputActions>();
  m_PlayerInputAction->UI().Enable();
  m_Cancel.Listen(*this, *m_PlayerInputAction, Core::State::SETTINGS, [this] { InMenu(); });
}

void CanvasSettings::OnEnable() {
  if (m_Settings.empty()) return;
  BaseSettingArea* first = m_Settings.front().Get();
  if (!first) return;
  Engine::UI::EventSystem* events = m_EventSystem.Get();
  // Selecting the row's object tells the row, which makes itself current here.
  if (events && events->CurrentSelectedGameObject() != &first->GetGameObject())
    events->SetSelectedGameObject(&first->GetGameObject());
  else Select(*first);
}

void CanvasSettings::Select(BaseSettingArea& setting) {
  AudioManager::Play(AudioEvents::UI_Move);
  for (const Engine::Ref<BaseSettingArea>& ref : m_Settings) {
    BaseSettingArea* row = ref.Get();
    if (!row) continue;
    if (row == &setting) {
      m_CurrentSetting = row;
      row->Select();
    } else {
      row->UnSelect();
    }
  }
}

void CanvasSettings::SelectSound() { AudioManager::Play(AudioEvents::UI_Move); }

void CanvasSettings::Update() {
  if (m_WaitingTime > 0) {
    m_WaitingTime -= Engine::Time::DeltaTime();
    return;
  }
  if (!m_PlayerInputAction) return;
  // With the back button selected there is no row to step.
  BaseSettingArea* row = m_CurrentSetting.Get();
  if (!row) return;
  const float x = m_PlayerInputAction->UI().Navigate().ReadValue<glm::vec2>().x;
  if (x > STICK_THRESHOLD) {
    m_WaitingTime = REPEAT_TIME;
    row->ToggleRight();
  } else if (x < -STICK_THRESHOLD) {
    m_WaitingTime = REPEAT_TIME;
    row->ToggleLeft();
  }
}

void CanvasSettings::InMenu() {
  AudioManager::Play(AudioEvents::UI_Select);
  if (Core::DataManager::Instance) SaveSystem::Save::Store(Core::DataManager::Instance->m_Data, SaveSystem::Save::KEYNAME);
  if (Core::GameManager::Instance) Core::GameManager::Instance->Menu();
}

}  // namespace Vorlaine::Shooter
