#include "game/localization/LocalizationManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"

namespace Vorlaine::Localization {

using Core::Language;

Language LocalizationManager::DeviceLanguage() {
  return Engine::Application::SystemLanguage() == "fr" ? Language::FRANCAIS : Language::ENGLISH;
}

void LocalizationManager::Start() {
  Core::DataManager* data = Core::DataManager::Instance;
  if (!data) {
    Engine::Log::Error("LocalizationManager", "no DataManager in the scene; the texts stay in English");
    return;
  }
  // Until the tutorial is completed the device decides, at every start.
  if (!data->Data().Tutorial) {
    m_CurrentLanguage = DeviceLanguage();
    SwitchLanguage(m_CurrentLanguage);
    return;
  }
  // At once rather than a moment later: labels read it in their own start, so a returning
  // player's first screen is in the saved language from its first frame.
  m_CurrentLanguage = data->Data().CurrentLanguage;
}

void LocalizationManager::SwitchLanguage(Language language) {
  if (Core::DataManager* data = Core::DataManager::Instance) data->Data().CurrentLanguage = language;
  m_CurrentLanguage = language;
  OnLanguageChanged.Raise(language);
}

}  // namespace Vorlaine::Localization
