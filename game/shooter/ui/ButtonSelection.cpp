/*
 * Builds the caption in two steps: SetCurrentText stores and shows the plain text of the saved
 * language, and Decorated frames that stored text while the button is selected. Enabling,
 * selecting, deselecting and a language change all go through SetCurrentText. Selection itself is
 * read from the event system, not kept here.
 */
#include "game/shooter/ui/ButtonSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void ButtonSelection::OnEnable() {
  // An empty m_Button marks the first enable, which looks up the references and puts off the
  // selection check; later enables go straight to LoadLanguage.
  if (!m_Button) {
    m_Button = GetGameObject().GetComponent<Engine::UI::Button>();
    // Its children are not yet active while it is being enabled.
    m_Text = GetGameObject().GetComponentInChildren<Engine::UI::Text>(true);
    m_EventSystem = Engine::UI::EventSystem::Current();
    StartCoroutine(LoadLanguageAfterFirstEnable());
    return;
  }
  LoadLanguage();
}

void ButtonSelection::Start() {
  // The record is read by now: the caption is in its language from the first frame, before
  // the first-enable wait picks up the selection.
  SetCurrentText();
  // A language chosen while the button is shown (the settings' own back button) applies at once.
  if (Localization::LocalizationManager* manager = Localization::LocalizationManager::Instance)
    Listen(manager->OnLanguageChanged, [this](Core::Language) { Relabel(); });
}

void ButtonSelection::Relabel() {
  // A hidden button can be skipped because OnEnable reads the language again when it is shown.
  if (!GetGameObject().ActiveInHierarchy()) return;
  SetCurrentText();
  const Engine::UI::EventSystem* events = m_EventSystem.Get();
  Engine::UI::Text* text = m_Text.Get();
  // Only the text is framed again: going through OnSelect would also raise the event, play the
  // sound and restart the scaling.
  if (text && events && events->CurrentSelectedGameObject() == &GetGameObject())
    text->SetText(Decorated());
}

Engine::Routine ButtonSelection::LoadLanguageAfterFirstEnable() {
  // Real time, so the wait also ends while the game is paused.
  co_await Engine::WaitForSecondsRealtime(FIRST_ENABLE_WAIT);
  LoadLanguage();
}

void ButtonSelection::LoadLanguage() {
  const Engine::UI::EventSystem* events = m_EventSystem.Get();
  if (events && events->CurrentSelectedGameObject() == &GetGameObject()) OnSelect();
  else SetCurrentText();
}

void ButtonSelection::SetCurrentText() {
  // English is the fallback, both without a DataManager and for any language other than FRANCAIS.
  const Core::DataManager* data = Core::DataManager::Instance;
  const bool french = data && data->m_Data.CurrentLanguage == Core::Language::FRANCAIS;
  m_CurrentText = french ? m_TextDisplay_FRA : m_TextDisplay_ENG;
  if (Engine::UI::Text* text = m_Text.Get()) text->SetText(m_CurrentText);
}

void ButtonSelection::ScaleLabel(float scale, float duration) {
  Engine::UI::Text* text = m_Text.Get();
  if (!text) return;
  Engine::Transform& t = text->GetTransform();
  // A quick select and deselect would otherwise leave two scalings pulling on the same label.
  Engine::DOKill(t);
  Engine::DOScale(t, scale, duration).SetUpdate(true);
}

void ButtonSelection::OnSelect() {
  OnSelectButton.Raise(*this);
  AudioManager::Play(AudioEvents::UI_Move);
  // Has to come before Decorated, which frames m_CurrentText: with prefix "> " and suffix " <",
  // "Play" becomes "> Play <".
  SetCurrentText();
  if (Engine::UI::Text* text = m_Text.Get()) text->SetText(Decorated());
  ScaleLabel(SELECTED_SCALE, m_SelectSizeDuration);
}

void ButtonSelection::OnDeselect() {
  SetCurrentText();
  ScaleLabel(1, m_UnselectSizeDuration);
}

void ButtonSelection::OnPointerEnter(Engine::UI::PointerEventData&) {
  Engine::UI::Button* button = m_Button.Get();
  const Engine::UI::EventSystem* events = m_EventSystem.Get();
  // Selecting only when another object is selected keeps a repeated hover from replaying the sound
  // and the event.
  if (button && button->IsInteractable() && (!events || events->CurrentSelectedGameObject() != &GetGameObject()))
    button->Select();
}

}  // namespace Vorlaine::Shooter
