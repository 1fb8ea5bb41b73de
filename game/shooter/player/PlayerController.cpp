#include "game/shooter/player/PlayerController.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"

namespace Vorlaine::Shooter {

using Core::State;

glm::vec3 PlayerController::ClampPosition(glm::vec3 p) {
  if (p.x > s_MinMaxX.y) p.x = s_MinMaxX.y;
  else if (p.x < s_MinMaxX.x) p.x = s_MinMaxX.x;
  if (p.y > s_MinMaxY.y) p.y = s_MinMaxY.y;
  else if (p.y < s_MinMaxY.x) p.y = s_MinMaxY.x;
  return p;
}

void PlayerController::Start() {
  s_MinMaxY = m_MinMaxY;
  s_MinMaxX = m_MinMaxX;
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
    euler.z += 90;
    target = Engine::Quaternions::Euler(euler);
  } else if (input.Movement.x != 0 || input.Movement.y != 0) {
    target = Engine::Quaternions::Euler(0, 0, glm::degrees(std::atan2(input.Movement.y, input.Movement.x)));
  } else {
    return;
  }
  t.SetRotation(Engine::Quaternions::Slerp(t.Rotation(), target, m_RotationSpeed * Engine::Time::DeltaTime()));
}

}  // namespace Vorlaine::Shooter
