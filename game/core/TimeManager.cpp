/*
 * Times the run, slows time on a hit and pauses the game. TimeManager reacts to player damage and
 * state changes, and PauseManager to the pause input and the window focus. Both set the one global
 * time scale, where the last write wins.
 */
#include "game/core/TimeManager.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Core {

void TimeManager::Start() {
  if (Shooter::PlayerBehaviour::Instance) Listen(Shooter::PlayerBehaviour::Instance->OnTakeDamage, [this] { ChangeTimeScale(); });
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

void TimeManager::Behave(State state) {
  // Already the state just left, since a transition records it before raising the event.
  const State previous = GameManager::Instance->PreviousState;
  // Coming back from SKILL_SELECTION or PAUSE continues the same run, so the clock carries on;
  // entering from elsewhere, such as TUTORIAL, restarts it at 0.
  if (state == State::INGAME && previous != State::SKILL_SELECTION && previous != State::PAUSE) StartChrono();
}

void TimeManager::Update() {
  if (!m_ChronoStart) return;
  m_Chrono += Engine::Time::DeltaTime();
  // The label is optional; the time is counted without it.
  if (Engine::UI::Text* text = m_ChronoText.Get()) text->SetText(GetCurrentTime());
}

void TimeManager::ChangeTimeScale(float timescale) { Engine::Time::SetTimeScale(timescale); }

void TimeManager::ChangeTimeScale() {
  Engine::Time::SetTimeScale(HIT_TIME_SCALE);
  // The delay counts game time, which now runs at 0.1, so 0.05 s of it lasts 0.05 / 0.1 = 0.5 s of
  // real time.
  Invoke("ResetTimeScale", HIT_SLOW_MOTION, [this] { ResetTimeScale(); });
}

void TimeManager::ResetTimeScale() { Engine::Time::SetTimeScale(1); }

void TimeManager::StartChrono() {
  m_Chrono = 0;
  m_ChronoStart = true;
}

std::string TimeManager::GetCurrentTime() const {
  const int minutes = static_cast<int>(std::floor(m_Chrono / 60));
  // Rounding down keeps the seconds within 0..59: 59.9 gives "0:59" and 125.7 gives "2:05".
  // Minutes are not split into hours, so 3725 gives "62:05".
  const int seconds = static_cast<int>(std::floor(std::fmod(m_Chrono, 60.0f)));
  return fmt::format("{}:{:02}", minutes, seconds);
}

void PauseManager::Start() {
  if (Shooter::InputManager::Instance) Listen(Shooter::InputManager::Instance->OnPause, [this] { TryToPause(); });
  Listen(Engine::Application::OnFocusChanged(), [this](bool focused) { FocusChanged(focused); });
}

void PauseManager::FocusChanged(bool focused) {
  if (!focused) {
    TryToPause();
    return;
  }
  // The sound manager resumes every sound when the focus returns (it listened first); a
  // game paused by the focus loss waits for its pause screen.
  if (GameManager::Instance && GameManager::Instance->CurrentState == State::PAUSE)
    Module::Audio::AudioManager::AudioPause();
}

void PauseManager::TryToPause() {
  GameManager* game = GameManager::Instance;
  // Only play can be paused, so a focus loss in a menu or a second request during PAUSE changes
  // nothing.
  if (!game || game->CurrentState != State::INGAME) return;
  if (!Shooter::Skills::Library::Instance || !Shooter::Skills::Library::Instance->CanPause) return;
  // Time and sound stop before the state changes, so listeners to PAUSE find both already frozen.
  Engine::Time::SetTimeScale(0);
  Module::Audio::AudioManager::AudioPause();
  game->Pause();
}

}  // namespace Vorlaine::Core
