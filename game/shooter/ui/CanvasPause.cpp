/*
 * Fades the pause screen in over frozen time and undoes the pause on the way out. Resume and
 * MainMenu both unpause the sound and restore the time scale before asking the GameManager for the
 * next state.
 */
#include "game/shooter/ui/CanvasPause.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;

void CanvasPause::Start() {
  m_PlayerInputAction = std::make_unique<Engine::DefaultInputActions>();
  m_PlayerInputAction->UI().Enable();
  m_Cancel.Listen(*this, *m_PlayerInputAction, Core::State::PAUSE, [this] { Resume(); });
}

void CanvasPause::OnEnable() {
  Engine::UI::CanvasGroup* group = m_Group.Get();
  if (!group) return;
  // Cleared at once, so nothing shows during the 0.2 s delay; the screen is full after 0.6 s of
  // real time.
  group->SetAlpha(0);
  // The game is frozen behind it.
  Engine::DOFade(*group, 1.0f, 0.4f).SetDelay(0.2f).SetUpdate(true);
}

void CanvasPause::Resume() {
  AudioManager::AudioUnpause();
  Engine::Time::SetTimeScale(1);
  if (Core::GameManager::Instance) Core::GameManager::Instance->InGame();
}

void CanvasPause::MainMenu() {
  AudioManager::AudioUnpause();
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (ship && ship->Data) AudioManager::Stop(ship->Data->BGM, 0.25f);
  // The main menu's fades and pulse run on scaled time and would stand still if the game stayed
  // frozen.
  Engine::Time::SetTimeScale(1);
  AudioManager::Play(Shooter2D::AudioEvents::MainMenu, true);
  if (Core::GameManager::Instance) Core::GameManager::Instance->Menu();
}

}  // namespace Vorlaine::Shooter
