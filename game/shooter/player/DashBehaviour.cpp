/*
 * Turns the input manager's OnDash into a quick tweened move. Update runs two timers, one that
 * gives charges back and one that measures the gap since the last dash. CheckDash uses the second
 * to refuse or accept, then Dash spends a charge, plays the effects and raises PlayerBehaviour's
 * OnDash, which makes the ship briefly invincible.
 */
#include "game/shooter/player/DashBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/PlayerController.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

bool DashBehaviour::InPlay() {
  const GameManager* game = GameManager::Instance;
  return game && (game->CurrentState == State::INGAME || game->CurrentState == State::TUTORIAL);
}

void DashBehaviour::Start() {
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  StopParticle();
  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnRefillAllDashes, [this] { RefillAllDashes(); });
  if (InputManager::Instance) Listen(InputManager::Instance->OnDash, [this] { CheckDash(); });
}

void DashBehaviour::Behave(State state) {
  const State previous = GameManager::Instance->PreviousState;
  // Coming back from a pause or a skill selection keeps the charges as they were; other ways into
  // play fill them up.
  if ((state == State::TUTORIAL || state == State::INGAME) && previous != State::SKILL_SELECTION && previous != State::PAUSE)
    m_DashCount = m_DashCountMax;
}

void DashBehaviour::Update() {
  if (!InPlay()) return;
  RefillDash();
  // At zero charges this timer stands still, so after the last charge is spent a dash needs the
  // next refill plus the full gap, 0.3 s by default.
  if (m_DashCount > 0) m_DashCounter += Engine::Time::DeltaTime();
}

void DashBehaviour::RefillDash() {
  if (m_DashCount >= m_DashCountMax) return;
  m_RefillDashCounter += Engine::Time::DeltaTime();
  const float cooldown = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->DashCooldown() : 1.0f;
  if (m_RefillDashCounter >= cooldown) {
    // Charges return one per cooldown: with a 1 s cooldown, two missing charges take about 2 s.
    m_RefillDashCounter = 0;
    ++m_DashCount;
  }
}

void DashBehaviour::CheckDash() {
  if (!InPlay()) return;
  // The gap counter only grows while a charge is left, so this one test refuses both a dash
  // too soon and a dash with no charge.
  if (m_DashCounter < m_WaitingTimeBetweenDashes) {
    AudioManager::Play(AudioEvents::DashFail);
    if (Engine::ParticleSystem* fail = m_PSFailDash.Get()) {
      fail->Main().startColor = Engine::Color(0.5f, 0.5f, 0.5f, 0.7f);
      fail->Play();
    }
    return;
  }
  const InputManager& input = *InputManager::Instance;
  // With no movement held, the dash follows the last direction moved.
  const glm::vec2 direction = glm::length(input.Movement) == 0 ? input.PreviousMovement : input.Movement;
  m_DashCounter = 0;
  Dash(direction.x, direction.y);
}

void DashBehaviour::Dash(float h, float v) {
  if (Engine::ParticleSystem* trail = m_PS_Dash.Get()) {
    trail->Main().startColor = DAManager::Instance ? DAManager::Instance->FirstColor : Engine::Color::white;
    // Drops the stop still due from an earlier dash, which would otherwise cut this trail short; a
    // new one is scheduled below.
    CancelInvoke("StopParticle");
    trail->Emission().enabled = true;
  }
  AudioManager::Play(AudioEvents::Dash, false, Engine::Random::Range(0.9f, 1.1f));
  if (Shaker::Instance) Shaker::Instance->Shake(0.05f, 0.7f);
  Engine::Transform& t = GetTransform();
  if (m_DashParticlePrefab) GetScene().Instantiate(m_DashParticlePrefab, t.Position());
  --m_DashCount;

  const glm::vec2 input(h, v);
  // Only the direction counts, not its length: (0.3, 0.4) becomes (0.6, 0.8), a move of (3, 4) at
  // strength 5. Near-zero input gives no move, as normalizing it would divide by zero.
  const glm::vec2 unit = glm::length(input) > 1e-5f ? glm::normalize(input) : glm::vec2(0);
  const glm::vec3 target = PlayerController::ClampPosition(t.Position() + glm::vec3(unit, 0) * m_DashStrength);
  Engine::DOKill(t);
  Engine::DOMove(t, target, DASH_DURATION).SetEase(Engine::Ease::Linear);
  // The kill above may stop the ship's scale-in from PlayerBehaviour::Initialize halfway, so full
  // size is set by hand.
  t.SetLocalScale(glm::vec3(1));
  Invoke("StopParticle", STOP_PARTICLE_DELAY, [this] { StopParticle(); });
  if (PlayerBehaviour::Instance) PlayerBehaviour::Instance->OnDash.Raise();
}

void DashBehaviour::RefillAllDashes() {
  // Progress toward the next charge is dropped as well, so the next charge spent waits a whole
  // cooldown.
  m_RefillDashCounter = 0;
  m_DashCount = m_DashCountMax;
}

void DashBehaviour::StopParticle() {
  if (Engine::ParticleSystem* trail = m_PS_Dash.Get()) trail->Emission().enabled = false;
}

}  // namespace Vorlaine::Shooter
