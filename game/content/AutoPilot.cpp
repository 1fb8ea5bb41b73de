#include "game/content/AutoPilot.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Content {
namespace {

// The joysticks' zones: the middle of each half of the reference screen.
constexpr glm::vec2 MOVE_CENTRE{480, 540};
constexpr glm::vec2 AIM_CENTRE{1440, 540};

void Hold(Parlwick::Controls::MovableVirtualJoystick* stick, glm::vec2 centre, glm::vec2 direction) {
  if (!stick) return;
  stick->AnchorOnScreen(centre);
  stick->MoveTo(centre + direction * stick->m_MaxRadius);
}

}  // namespace

void AutoPilot::Update() {
  Shooter::InputManager* input = Shooter::InputManager::Instance;
  const Core::GameManager* game = Core::GameManager::Instance;
  if (!input || !game || (game->CurrentState != Core::State::INGAME && game->CurrentState != Core::State::TUTORIAL)) return;
  m_Clock += Engine::Time::DeltaTime();
  // The ship chases a point tracing a wide figure of eight; the gun sweeps round faster.
  if (Shooter::PlayerBehaviour* ship = Shooter::PlayerBehaviour::Instance) {
    const glm::vec2 target{8 * std::sin(m_Clock * 0.45f), 4 * std::sin(m_Clock * 0.9f)};
    const glm::vec2 toTarget = target - glm::vec2(ship->GetTransform().Position());
    const float distance = glm::length(toTarget);
    Hold(input->m_MovementJoystick.Get(), MOVE_CENTRE, distance > 0.3f ? toTarget / distance : glm::vec2(0));
  }
  Hold(input->m_AimJoystick.Get(), AIM_CENTRE, {std::cos(m_Clock * 1.9f), std::sin(m_Clock * 1.9f)});
  if (m_Clock >= m_NextDash) {
    m_NextDash += DASH_INTERVAL;
    input->Dash();
  }
}

}  // namespace Vorlaine::Content
