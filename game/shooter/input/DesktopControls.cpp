/*
 * Turns device actions and the mouse position into movement and aim vectors for the input manager.
 * Aim tries the right stick first and then, if the mouse setting allows it, the direction from the
 * ship to the pointer, which goes through PointerInWorld. Nothing is stored between calls.
 */
#include "game/shooter/input/DesktopControls.h"

#include <glm/geometric.hpp>

#include "engine/input/InputControl.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "game/shooter/input/PlayerInputAction.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::DesktopControls {
namespace {

// The pointer's direction from the ship, in the world; zero when either is unknown.
glm::vec2 TowardPointer() {
  const std::optional<glm::vec3> world = PointerInWorld();
  if (!world || !PlayerBehaviour::Instance) return {0, 0};
  const glm::vec2 toPointer = glm::vec2(*world) - glm::vec2(PlayerBehaviour::Instance->GetTransform().Position());
  // A pointer practically on the ship has no usable direction; normalizing a zero vector would
  // give NaN.
  return glm::length(toPointer) > 1e-3f ? glm::normalize(toPointer) : glm::vec2(0);
}

}  // namespace

std::optional<glm::vec3> PointerInWorld() {
  Engine::InputSystem* input = Engine::InputSystem::Current();
  Engine::Camera* camera = Engine::Camera::Main();
  if (!input || !camera) return std::nullopt;
  // Pointer positions are in the image's pixels (the input system's screen when windowless).
  Engine::GraphicsDevice* device = Engine::GraphicsDevice::Current();
  const glm::vec2 window = device ? glm::vec2(device->DrawableSize()) : glm::vec2(input->ScreenSize());
  // A window without area would divide by zero below.
  if (window.x <= 0 || window.y <= 0) return std::nullopt;
  const glm::vec2 pointer = input->GetMouse().Position().ReadVector2();
  glm::vec3 world = camera->ViewportToWorldPoint(glm::vec3(pointer / window, 10.0f));
  world.z = 0;
  return world;
}

glm::vec2 Movement(PlayerInputAction& actions) {
  const glm::vec2 move = actions.Player().Movement().ReadValue<glm::vec2>();
  // Only longer vectors are cut: (1, 1) becomes (0.71, 0.71), so diagonals are no faster, while a
  // half-tilted stick keeps its 0.5.
  return glm::length(move) > 1 ? glm::normalize(move) : move;
}

glm::vec2 Aim(PlayerInputAction& actions, std::string_view scheme, Core::MouseControl mouse) {
  const glm::vec2 stick = actions.Player().Aim().ReadValue<glm::vec2>();
  // Past the dead zone the tilt no longer counts: (0.3, 0) gives (1, 0).
  if (glm::length(stick) > STICK_DEAD_ZONE) return glm::normalize(stick);
  if (mouse == Core::MouseControl::AIM_AT_POINTER && scheme == "KBM" && actions.Player().Shoot().IsPressed())
    return TowardPointer();
  return {0, 0};
}

}  // namespace Vorlaine::Shooter::DesktopControls
