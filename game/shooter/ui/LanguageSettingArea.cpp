/*
 * Shows the current language by its own name and changes it on either arrow; with two languages,
 * left and right come to the same. The saved language is read each time the row is enabled, and a
 * flip passes the new one to the localization manager.
 */
#include "game/shooter/ui/LanguageSettingArea.h"

#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Shooter {

using Core::Language;

void LanguageSettingArea::OnEnable() {
  if (Core::DataManager::Instance) m_CurrentLanguage = Core::DataManager::Instance->m_Data.CurrentLanguage;
  ShowName();
}

void LanguageSettingArea::ShowName() {
  if (Engine::UI::Text* text = m_SettingValueText.Get()) text->SetText(m_LanguageNames[static_cast<size_t>(m_CurrentLanguage)]);
}

void LanguageSettingArea::Flip() {
  m_CurrentLanguage = m_CurrentLanguage == Language::ENGLISH ? Language::FRANCAIS : Language::ENGLISH;
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::UI_Select);
  ShowName();
  if (Localization::LocalizationManager* manager = Localization::LocalizationManager::Instance)
    manager->SwitchLanguage(m_CurrentLanguage);
}

}  // namespace Vorlaine::Shooter
