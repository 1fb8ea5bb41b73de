/*
 * Ties a button's click to a sound event at start; without a button it warns and hooks nothing.
 */
#include "game/module/audio/PlayAudioOnClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Shooter {

void PlayAudioOnClick::Start() {
  auto* button = GetGameObject().GetComponent<Engine::UI::Button>();
  if (!button) {
    Engine::Log::Warning("PlayAudioOnClick", "'{}' has no Button: its clicks play no sound", GetGameObject().Name());
    return;
  }
  // m_AudioEvent is read at each click, so changing it later takes effect.
  Listen(button->OnClick, [this] { Module::Audio::AudioManager::Play(m_AudioEvent); });
}

}  // namespace Vorlaine::Shooter
