/*
 * Flies the ship by pushing the two on-screen sticks. Each frame Update checks that there is a
 * living ship in play, then Fly looks around through the senses, lets the steering choose a
 * heading, holds the movement stick that way and leaves the other stick to Aim. A dash spans two
 * frames, joined by m_DashNext. LetGo undoes all of this when play stops or a player steps in.
 */
#include "game/content/AutoPilot.h"

#include <SDL.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/content/EnemyTemplates.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/DashBehaviour.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/PlayerController.h"

namespace Vorlaine::Content {
namespace {

using Parlwick::Controls::MovableVirtualJoystick;
using Shooter::InputManager;
using Shooter::PlayerBehaviour;

// The joysticks' zones: the middle of each half of the reference screen.
constexpr glm::vec2 MOVE_CENTRE{480, 540};
constexpr glm::vec2 AIM_CENTRE{1440, 540};

// A zero direction lets the stick go. Otherwise the length of the direction is how far the stick
// is pushed: a unit vector reaches m_MaxRadius from the centre, half a unit reaches half of it.
void Hold(MovableVirtualJoystick* stick, glm::vec2 centre, glm::vec2 direction) {
  if (!stick) return;
  if (direction == glm::vec2(0)) {
    stick->Release();
    return;
  }
  stick->AnchorOnScreen(centre);
  stick->MoveTo(centre + direction * stick->m_MaxRadius);
}

// A key, a button or a finger going down; F11 only changes the window.
bool IsPlayerControl(const SDL_Event& e) {
  switch (e.type) {
    // Repeats of a held key are left out, so only a fresh press counts.
    case SDL_KEYDOWN: return !e.key.repeat && e.key.keysym.sym != SDLK_F11;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN: return true;
    default: return false;
  }
}

// Whatever the ship lacks keeps PilotShip's default, and the radius is read only when the collider
// is a circle.
PilotShip ShipOf(const PlayerBehaviour& ship) {
  PilotShip s;
  s.position = glm::vec2(ship.GetTransform().Position());
  if (ship.m_PlayerController) s.speed = ship.m_PlayerController->Speed();
  if (ship.m_DashBehaviour) s.dashLength = ship.m_DashBehaviour->m_DashStrength;
  if (const auto* body = dynamic_cast<const Engine::CircleCollider2D*>(ship.m_Collider.Get())) s.radius = body->Radius();
  return s;
}

}  // namespace

void AutoPilot::Start() {
  m_Chance.seed(Engine::Random::CurrentSeed());
  m_PlayerInput = Engine::Application::OnSdlEvent().Subscribe([this](const SDL_Event& e) {
    if (m_PlayerTookOver || !IsPlayerControl(e)) return;
    // Update returns at once from here on, so sticks not released now would stay pushed.
    LetGo();
    m_PlayerTookOver = true;
    Engine::Log::Info("AutoPilot", "a player took the controls");
  });
}

void AutoPilot::Update() {
  const Core::GameManager* game = Core::GameManager::Instance;
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (m_PlayerTookOver || !InputManager::Instance || !game || !ship) return;
  const bool flying = game->CurrentState == Core::State::INGAME || game->CurrentState == Core::State::TUTORIAL;
  if (!flying || ship->LifePoints() <= 0) {
    LetGo();
    return;
  }
  // Frozen time: nothing moves, so there is nothing new to decide.
  if (Engine::Time::DeltaTime() <= 0) return;
  Fly(*ship);
}

void AutoPilot::Fly(PlayerBehaviour& ship) {
  InputManager& input = *InputManager::Instance;
  const PilotShip me = ShipOf(ship);
  // Must come first: both the steering and Aim work from what this look finds.
  m_Senses.Look(me.position, Engine::Time::DeltaTime(), m_Chance);
  // Pressed before a new heading is chosen, while the stick still points where the last frame
  // turned it for the dash.
  if (m_DashNext) {
    m_DashNext = false;
    input.Dash();
  }
  const PilotSteering::Plan plan = m_Steering.Choose(me, m_Senses, m_Heading);
  m_Heading = plan.heading;
  // The tutorial's lessons ask for moves and dashes with nothing to dodge: the pilot roams
  // the arena on a wide figure of eight and takes each dash as it comes.
  const bool lesson = Core::GameManager::Instance->CurrentState == Core::State::TUTORIAL;
  if (lesson && glm::length(m_Heading) < 0.1f) m_Heading = Roam(me.position);
  // A lesson dashes whenever it can, along the heading it already has; only a planned dash brings
  // a direction of its own.
  if ((plan.dash || lesson) && CanDash(ship)) {
    if (plan.dash) m_Heading = *plan.dash;
    m_DashNext = true;
  }
  Hold(input.m_MovementJoystick.Get(), MOVE_CENTRE, m_Heading);
  Aim(ship, me.position);
  m_Holding = true;
}

void AutoPilot::Aim(const PlayerBehaviour& ship, glm::vec2 position) {
  MovableVirtualJoystick* stick = InputManager::Instance->m_AimJoystick.Get();
  const Sighting* target = m_Senses.Target();
  // Without a target ShouldFire is not asked, so the cooling state stays as it was.
  if (!target || !ShouldFire(ship)) {
    Hold(stick, AIM_CENTRE, glm::vec2(0));
    return;
  }
  m_AimSettled += Engine::Time::DeltaTime();
  if (m_AimSettled >= AIM_SETTLE) {
    m_AimSettled = 0;
    m_AimOff = glm::radians(std::uniform_real_distribution<float>(-AIM_WANDER, AIM_WANDER)(m_Chance));
  }
  // Aims where the target will be when the bullet arrives. A target 8 units away moving at 2 units
  // a second gives 8 / 16 = 0.5 seconds of flight, so the aim goes 1 unit ahead of it.
  const glm::vec2 lead = target->position + target->velocity * (target->distance / LEAD_SPEED) - position;
  const float angle = std::atan2(lead.y, lead.x) + m_AimOff;
  Hold(stick, AIM_CENTRE, {std::cos(angle), std::sin(angle)});
}

// Between the two gauge limits the last decision stands: at 0.7 the ship still fires while the
// gauge climbs, but holds fire while it falls from 0.85. Enough enemies close by lift the pause at
// once and keep a new one from starting.
bool AutoPilot::ShouldFire(const PlayerBehaviour& ship) {
  int near = 0;
  for (const Sighting& s : m_Senses.Threats())
    if (s.distance <= SUPER_REACH && s.collider->CompareTag(ENEMY_TAG)) ++near;
  const bool superWorth = near >= SUPER_WORTH;
  const float gauge = ship.OverwhelmCounter();
  if (!m_Cooling && gauge >= HOLD_FIRE && !superWorth) m_Cooling = true;
  else if (m_Cooling && (gauge <= RESUME_FIRE || superWorth)) m_Cooling = false;
  return !m_Cooling;
}

glm::vec2 AutoPilot::Roam(glm::vec2 position) {
  m_RoamClock += Engine::Time::DeltaTime();
  // The second sine runs twice as fast as the first, which draws the eight, 8 units to each side
  // and 4 up and down. One round takes about 14 seconds of roaming.
  const glm::vec2 target{8 * std::sin(m_RoamClock * 0.45f), 4 * std::sin(m_RoamClock * 0.9f)};
  const glm::vec2 toTarget = target - position;
  const float distance = glm::length(toTarget);
  // Close to the moving point it asks for no push, which also avoids dividing by a distance near
  // zero.
  return distance > 0.3f ? toTarget / distance : glm::vec2(0);
}

bool AutoPilot::CanDash(const PlayerBehaviour& ship) const {
  const Shooter::DashBehaviour* dash = ship.m_DashBehaviour;
  // A dash already waiting for its press rules out another.
  return !m_DashNext && dash && dash->DashCount() > 0 && dash->m_DashCounter >= dash->m_WaitingTimeBetweenDashes;
}

void AutoPilot::LetGo() {
  // Cleared even when no stick is held, so neither a waiting dash nor a pause in firing carries
  // over into the next flight.
  m_DashNext = false;
  m_Cooling = false;
  // Update calls this every frame outside play, and m_Holding makes the release happen once. If
  // the input manager is gone the flag stays set, and a later call can still release.
  if (!m_Holding || !InputManager::Instance) return;
  m_Holding = false;
  Hold(InputManager::Instance->m_MovementJoystick.Get(), MOVE_CENTRE, glm::vec2(0));
  Hold(InputManager::Instance->m_AimJoystick.Get(), AIM_CENTRE, glm::vec2(0));
}

}  // namespace Vorlaine::Content
