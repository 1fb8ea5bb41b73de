#pragma once
// Keyboard, mouse and gamepad in place of the on-screen joysticks while those are idle: the
// Movement action moves, the right stick aims, and on keyboard and mouse the fire button
// aims at the pointer unless the mouse drags the joysticks instead. Either way a
// full-length aim shoots, as a dragged aim joystick does.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "game/core/Options.h"

namespace Vorlaine::Shooter {

class PlayerInputAction;

namespace DesktopControls {

// Below this the right stick rests and aims nowhere.
inline constexpr float STICK_DEAD_ZONE = 0.25f;

glm::vec2 Movement(PlayerInputAction& actions);
// The world point under the mouse pointer (z = 0); nothing without a camera or a screen.
std::optional<glm::vec3> PointerInWorld();
// `scheme` is the current control scheme ("KBM" or "Gamepad").
glm::vec2 Aim(PlayerInputAction& actions, std::string_view scheme, Core::MouseControl mouse);

}  // namespace DesktopControls
}  // namespace Vorlaine::Shooter
