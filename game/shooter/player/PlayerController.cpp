/*
 * Moves and turns the ship once a frame while the game is in play or in the tutorial. Update
 * checks the game state and the input manager, then runs Move, which steps and clamps the
 * position, and Rotate, which reads the same input without a check of its own.
 */
#include "game/shooter/player/PlayerController.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Core::State;

glm::vec2 PlayerController::MinMaxX() { return Skills::Library::BodyRangeX(); }
glm::vec2 PlayerController::MinMaxY() { return Skills::Library::BodyRangeY(); }

glm::vec3 PlayerController::ClampPosition(glm::vec3 p) {
  const glm::vec2 x = MinMaxX(), y = MinMaxY();
  if (p.x > x.y) p.x = x.y;
  else if (p.x < x.x) p.x = x.x;
  if (p.y > y.y) p.y = y.y;
  else if (p.y < y.x) p.y = y.x;
  return p;
}

void PlayerController::Update() {
  const Core::GameManager* game = Core::GameManager::Instance;
  if (!game || (game->CurrentState != State::INGAME && game->CurrentState != State::TUTORIAL)) return;
  if (!InputManager::Instance) return;
  Move(InputManager::Instance->Movement);
  Rotate();
}

void PlayerController::Move(glm::vec2 move) {
  // Any deflection flies at full speed: the stick only picks the direction.
  const glm::vec2 direction = glm::length(move) > 1e-5f ? glm::normalize(move) : glm::vec2(0);
  Engine::Transform& t = GetTransform();
  const glm::vec3 next = t.Position() + glm::vec3(direction, 0) * Engine::Time::DeltaTime() * m_Speed;
  t.SetPosition(ClampPosition(next));
}

void PlayerController::Rotate() {
  const InputManager& input = *InputManager::Instance;
  Engine::Transform& t = GetTransform();
  glm::quat target;
  if (input.IsShooting && m_Visor) {
    glm::vec3 euler = m_Visor->EulerAngles();
    // The visor points with its up axis and the ship with its x axis, a quarter turn apart: aiming
    // straight up gives visor 0 and ship 90.
    euler.z += 90;
    target = Engine::Quaternions::Euler(euler);
  } else if (input.Movement.x != 0 || input.Movement.y != 0) {
    target = Engine::Quaternions::Euler(0, 0, glm::degrees(std::atan2(input.Movement.y, input.Movement.x)));
  } else {
    return;
  }
  // Eases rather than snaps: at speed 40, a 0.01 s frame covers 0.4 of the remaining turn.
  t.SetRotation(Engine::Quaternions::Slerp(t.Rotation(), target, m_RotationSpeed * Engine::Time::DeltaTime()));
}

}  // namespace Vorlaine::Shooter
