// The typed wrapper of the built-in "New Controls" asset.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/InputDriver.h"
#include "support/SceneFixture.h"
#include "engine/input/InputSystem.h"
#include "game/shooter/input/PlayerInputAction.h"

using namespace Engine;
using Vorlaine::Shooter::PlayerInputAction;

namespace player_input_action_tests {

// Counts the calls of each slot.
struct Receiver : PlayerInputAction::IPlayerActions {
  // Started, performed and canceled all arrive in the same slot, so one full tap of a key adds 3
  // to its counter.
  int movement = 0, dash = 0, shoot = 0, aim = 0, pause = 0;
  void OnMovement(const PlayerInputAction::CallbackContext&) override { ++movement; }
  void OnDash(const PlayerInputAction::CallbackContext&) override { ++dash; }
  void OnShoot(const PlayerInputAction::CallbackContext&) override { ++shoot; }
  void OnAim(const PlayerInputAction::CallbackContext&) override { ++aim; }
  void OnPause(const PlayerInputAction::CallbackContext&) override { ++pause; }
};

}  // namespace player_input_action_tests

using player_input_action_tests::Receiver;

class PlayerInputActionWrapper : public SceneFixture {
 protected:
  PlayerInputActionWrapper() : input(scene.AddSystem<InputSystem>(InputSystem::Options{.pollEvents = true})) {
    // The wrapper is used directly, with no PlayerInput in the scene, so the test has to enable
    // the map itself before keys can reach its actions.
    actions.Player().Enable();
    StepFrames(1);
  }
  // Both events are queued before a single frame, which runs the action through all three of its
  // phases.
  void TapSpace() {
    InputDriver::Key(SDL_SCANCODE_SPACE, true);
    InputDriver::Key(SDL_SCANCODE_SPACE, false);
    StepFrames(1);
  }
  InputSystem& input;
  PlayerInputAction actions;
};

TEST_F(PlayerInputActionWrapper, TheBuiltInTextIsTheAssetFile) {
  const char* root = std::getenv("VORLAINE_ASSETS");
  std::ifstream in(std::string(root ? root : "assets") + "/input/NewControls.json");
  ASSERT_TRUE(in);
  std::stringstream file;
  file << in.rdbuf();
  // Comparing the parsed values ignores spacing and the order of keys within an object. The order
  // of list items still counts.
  EXPECT_EQ(nlohmann::json::parse(file.str()), nlohmann::json::parse(PlayerInputAction::Json()));
}

TEST_F(PlayerInputActionWrapper, ExposesTheMapItsActionsAndSchemes) {
  auto player = actions.Player();
  EXPECT_EQ(player.Get().Name(), "Player");
  EXPECT_EQ(player.Movement().Name(), "Movement");
  EXPECT_EQ(player.Pause().Name(), "Pause");
  std::vector<std::string> names;
  for (InputAction* a : actions) names.push_back(a->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Movement", "Dash", "Shoot", "Aim", "Pause"}));
  EXPECT_TRUE(actions.Contains(player.Aim()));
  // The addresses are compared: looking an action up by name must give the same object as the
  // typed accessor, not an equal copy.
  EXPECT_EQ(actions.FindAction("Dash"), &player.Dash());
  EXPECT_EQ(actions.GamepadScheme().name, "Gamepad");
  EXPECT_EQ(actions.KBMScheme().name, "KBM");
  // The scheme is a reference into the asset's own list, where KBM comes second. Reordering the
  // schemes in the asset breaks this line.
  EXPECT_EQ(&actions.KBMScheme(), &actions.controlSchemes()[1]);
  EXPECT_EQ(actions.bindings().size(), 25u);
  // The mask is optional and starts out empty, which is different from a mask with empty groups.
  EXPECT_FALSE(actions.bindingMask().has_value());
  actions.bindingMask(InputBinding::MaskByGroup("Gamepad"));
  EXPECT_EQ(actions.bindingMask()->groups, "Gamepad");
}

TEST_F(PlayerInputActionWrapper, AReceiverIsSubscribedOnceAndCanLeave) {
  Receiver a, b;
  auto player = actions.Player();
  player.AddCallbacks(&a);
  // Adding the same receiver again, or adding null, must change nothing. A second subscription
  // would make the tap below count 6 instead of 3.
  player.AddCallbacks(&a);
  player.AddCallbacks(nullptr);
  TapSpace();
  EXPECT_EQ(a.dash, 3);  // started, performed, canceled
  EXPECT_EQ(a.movement + a.shoot + a.aim + a.pause, 0);

  player.AddCallbacks(&b);
  InputDriver::Key(SDL_SCANCODE_W, true);
  InputDriver::Key(SDL_SCANCODE_W, false);
  StepFrames(1);
  // Adding b did not replace a: one tap of W reaches both, with three phases each.
  EXPECT_EQ(a.movement, 3);
  EXPECT_EQ(b.movement, 3);

  player.RemoveCallbacks(&a);
  TapSpace();
  EXPECT_EQ(a.dash, 3);
  EXPECT_EQ(b.dash, 3);

  player.SetCallbacks(&a);  // b is dropped, a alone
  // This tap takes a from 3 to 6, while b stays at the 3 it got from the tap before.
  TapSpace();
  EXPECT_EQ(a.dash, 6);
  EXPECT_EQ(b.dash, 3);
}
