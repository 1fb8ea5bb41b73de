/*
 * Subscribes each handler through im.Listen; the lambdas hold im by reference and pass the event's
 * argument on unchanged.
 */
#include "game/shooter/input/InputWiring.h"

#include "engine/input/PlayerInput.h"
#include "game/shooter/input/InputManager.h"

namespace Vorlaine::Shooter {

void WireInputManager(Engine::PlayerInput& playerInput, InputManager& im) {
  using Context = Engine::InputAction::CallbackContext;
  im.Listen(playerInput.ActionEvent("Dash"), [&im](const Context& ctx) { im.HasDash(ctx); });
  im.Listen(playerInput.ActionEvent("Shoot"), [&im](const Context& ctx) { im.CanShoot(ctx); });
  // Shoot is subscribed twice, so one raise reaches both CanShoot and CantShoot with the same ctx.
  im.Listen(playerInput.ActionEvent("Shoot"), [&im](const Context& ctx) { im.CantShoot(ctx); });
  im.Listen(playerInput.ActionEvent("Pause"), [&im](const Context& ctx) { im.Pause(ctx); });
  im.Listen(playerInput.OnControlsChanged, [&im](Engine::PlayerInput& pi) { im.UpdateActionChange(pi); });
}

}  // namespace Vorlaine::Shooter
