/*
 * Runs the intro from its first wait to the activation of the main scene. Start switches the
 * object off unless the game is in the menu; otherwise it sets the notices and starts the loading
 * coroutine. That coroutine fills the bar, then waits for m_CanLoadScene before it lets the scene
 * activate.
 */
#include "game/shooter/ui/IntroCanvas.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Shooter {

void IntroCanvas::Start() {
  Core::GameManager* game = Core::GameManager::Instance;
  if (!game || game->CurrentState != Core::State::MENU) {
    End();
    return;
  }
  Listen(game->OnStateChanged, [this](Core::State) { End(); });
  // The device's language, not the saved one: the record may not say yet what the player reads.
  const auto language = static_cast<size_t>(Localization::LocalizationManager::DeviceLanguage());
  if (Engine::UI::Text* text = m_TextSave.Get()) text->SetText(m_SaveNotices[language]);
  if (Engine::UI::Text* text = m_TextAudio.Get()) text->SetText(m_AudioNotices[language]);
  StartCoroutine(CO_LoadSceneAsync());
}

void IntroCanvas::End() { GetGameObject().SetActive(false); }

void IntroCanvas::PlayPlugSound() {
  Engine::AudioSource* plug = m_AudioPlug.Get();
  if (!plug) return;
  // The effect volume counts in hundredths: at 50, a plug volume of 1 plays at 0.5.
  plug->SetVolume(m_PlugVolume * static_cast<float>(Module::Audio::AudioManager::ReadVolumeSettings().EffectVolume) / 100);
  plug->Play();
}

Engine::Routine IntroCanvas::CO_LoadSceneAsync() {
  co_await Engine::WaitForSeconds(FIRST_WAIT);
  if (!m_LoadMainScene || !(m_SceneLoadingOperation = m_LoadMainScene())) {
    Engine::Log::Error("IntroCanvas", "no main scene to load; the intro stays");
    co_return;
  }
  // Held back before the bar starts, or a quick load could replace the intro before its notices
  // are read.
  m_SceneLoadingOperation->SetAllowSceneActivation(false);
  const double start = Engine::Time::GameTime();
  while (m_LoadingProgress < 1) {
    const float byTime = static_cast<float>(Engine::Time::GameTime() - start) / m_MinSceneLoadingTime;
    // The slower of time and load drives the bar. After 3.5 of 7 seconds with a load already
    // reporting 0.9, the values are 0.5, 1 and 1, so the bar stands at half.
    m_LoadingProgress = std::min({byTime, m_SceneLoadingOperation->Progress() / BACKGROUND_LOAD_CAP, 1.0f});
    if (Engine::UI::Image* bar = m_ImageLoadingProgression.Get()) bar->SetFillAmount(m_LoadingProgress);
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(0.5f);
  while (!m_CanLoadScene) co_await Engine::NextFrame();
  // Activation is allowed, withdrawn and allowed again, with a short wait between, until the load
  // reports that it is done.
  for (;;) {
    m_SceneLoadingOperation->SetAllowSceneActivation(true);
    if (m_SceneLoadingOperation->IsDone()) co_return;
    co_await Engine::WaitForSeconds(ACTIVATION_RETRY);
    m_SceneLoadingOperation->SetAllowSceneActivation(false);
    co_await Engine::WaitForSeconds(ACTIVATION_RETRY);
  }
}

}  // namespace Vorlaine::Shooter
