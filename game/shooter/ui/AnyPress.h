#pragma once
// Whether the player is holding anything down: a key, a mouse button, a finger or a pad's
// face button.
namespace Vorlaine::Shooter {

bool AnyPressHeld();

}  // namespace Vorlaine::Shooter
