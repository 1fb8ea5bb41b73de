#include "game/localization/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"

namespace Vorlaine::Localization {

using Core::Language;

void LocalizedText::OnEnable() {
  m_Text = GetGameObject().GetComponent<Engine::UI::Text>();
  ApplyCurrentLanguage();
}

void LocalizedText::Start() {
  LocalizationManager* manager = LocalizationManager::Instance;
  if (!manager) return;
  Listen(manager->OnLanguageChanged, [this](Language language) { ChangeLanguage(language); });
  // Labels shown as the scene is built are enabled before the record is read; the manager
  // has the record's language by now.
  ApplyCurrentLanguage();
}

void LocalizedText::ApplyCurrentLanguage() {
  if (LocalizationManager* manager = LocalizationManager::Instance) ChangeLanguage(manager->m_CurrentLanguage);
}

void LocalizedText::ChangeLanguage(Language language) {
  if (!GetGameObject().ActiveInHierarchy()) return;
  Engine::UI::Text* text = m_Text.Get();
  if (!text) return;
  switch (language) {
    case Language::FRANCAIS: text->SetText(m_StringFRA); break;
    case Language::ENGLISH: text->SetText(m_StringENG); break;
  }
}

}  // namespace Vorlaine::Localization
