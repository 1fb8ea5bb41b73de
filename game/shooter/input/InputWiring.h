#pragma once
// The wiring the scene sets up between the player's PlayerInput and the input front-end:
// Dash to HasDash, Shoot to CanShoot and CantShoot, Pause to Pause, and control-scheme
// changes to UpdateActionChange. The subscriptions end with the front-end.
namespace Engine {
class PlayerInput;
}

namespace Vorlaine::Shooter {

class InputManager;

void WireInputManager(Engine::PlayerInput& playerInput, InputManager& inputManager);

}  // namespace Vorlaine::Shooter
