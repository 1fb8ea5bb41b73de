#include "game/content/AutoPilot.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"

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
  if (!input || !game || game->CurrentState != Core::State::INGAME) return;
  m_Clock += Engine::Time::DeltaTime();
  // A slow figure of eight for the ship, a faster sweep for the gun.
  Hold(input->m_MovementJoystick.Get(), MOVE_CENTRE, {std::cos(m_Clock * 0.7f), std::sin(m_Clock * 1.3f)});
  Hold(input->m_AimJoystick.Get(), AIM_CENTRE, {std::cos(m_Clock * 1.9f), std::sin(m_Clock * 1.9f)});
  if (m_Clock >= m_NextDash) {
    m_NextDash += DASH_INTERVAL;
    input->Dash();
  }
}

}  // namespace Vorlaine::Content
