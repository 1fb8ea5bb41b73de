#include "game/shooter/ui/CanvasSettings.h"

#include <cmath>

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
  // The rows are enabled after this screen: they do not hear the selection, so the first
  // one is made current here too.
  if (Engine::UI::EventSystem* events = m_EventSystem.Get()) events->SetSelectedGameObject(&first->GetGameObject());
  Select(*first);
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
  if (!m_PlayerInputAction) return;
  const float x = m_PlayerInputAction->UI().Navigate().ReadValue<glm::vec2>().x;
  // A push that ends lets the next one step at once: only holding waits between steps.
  if (std::fabs(x) <= STICK_THRESHOLD) {
    m_WaitingTime = 0;
    return;
  }
  m_WaitingTime -= Engine::Time::DeltaTime();
  if (m_WaitingTime > Engine::Time::EPSILON) return;
  // With the back button selected there is no row to step.
  BaseSettingArea* row = m_CurrentSetting.Get();
  if (!row) return;
  m_WaitingTime = REPEAT_TIME;
  if (x > 0) row->ToggleRight();
  else row->ToggleLeft();
}

void CanvasSettings::InMenu() {
  AudioManager::Play(AudioEvents::UI_Select);
  if (Core::DataManager::Instance) SaveSystem::Save::Store(Core::DataManager::Instance->m_Data, SaveSystem::Save::KEYNAME);
  if (Core::GameManager::Instance) Core::GameManager::Instance->Menu();
}

}  // namespace Vorlaine::Shooter
