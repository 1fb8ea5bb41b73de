#pragma once
// The one input front-end gameplay reads. Every frame it copies the two on-screen joysticks
// into Movement and Aim and derives shooting from the aim joystick; device actions arrive
// through the handlers below (wired to the player's PlayerInput, see InputWiring.h) and go
// out again as plain events. It updates before gameplay components, so they read this
// frame's values.
//
// The mouse has one meaning at a time, the option Options::Mouse: it aims at the pointer
// (the fire button shoots toward it, no joystick moves) or it drags the joysticks as a
// finger does. Fingers drive the joysticks either way.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/controls/MovableVirtualJoystick.h"
#include "game/core/Options.h"
#include "game/shooter/input/PlayerInputAction.h"

namespace Engine {
class PlayerInput;
}

namespace Vorlaine::Shooter {

class InputManager : public Engine::Component {
 public:
  using CallbackContext = Engine::InputAction::CallbackContext;

  static constexpr int EXECUTION_ORDER = -500;
  // The aim direction's length from which the aim joystick shoots.
  static constexpr float SHOOT_THRESHOLD = 0.4f;

  static inline InputManager* Instance = nullptr;

  InputManager();
  ~InputManager() override;

  std::unique_ptr<PlayerInputAction> m_PlayerInputAction;
  bool IsShooting = false;
  glm::vec2 Movement{0};
  glm::vec2 PreviousMovement{0};
  glm::vec2 Aim{0};
  Engine::Event<> OnDash;
  Engine::Event<bool> OnShoot;
  Engine::Event<> OnPause;
  Engine::Event<std::string> OnInputChange;
  std::string CurrentInput;
  Engine::Ref<Parlwick::Controls::MovableVirtualJoystick> m_MovementJoystick;
  Engine::Ref<Parlwick::Controls::MovableVirtualJoystick> m_AimJoystick;

  int ExecutionOrder() const override { return EXECUTION_ORDER; }
  void Start() override;
  void Update() override;

  void HasDash(const CallbackContext& context);
  void CanShoot(const CallbackContext& context);
  void CantShoot(const CallbackContext& context);
  void Pause(const CallbackContext& context);
  void UpdateActionChange(Engine::PlayerInput& playerInput);
  // The on-screen dash and pause buttons.
  void Dash();
  void Pause();

  Core::MouseControl GetMouseControl() const { return m_MouseControl; }
  // Follows the options from the start on; a change takes effect at once.
  void SetMouseControl(Core::MouseControl control);

 private:
  glm::vec2 Read(const Engine::Ref<Parlwick::Controls::MovableVirtualJoystick>& joystick, const char* which,
                 bool& reported);

  Core::MouseControl m_MouseControl = Core::MouseControl::AIM_AT_POINTER;
  bool m_MovementMissingReported = false;
  bool m_AimMissingReported = false;
};

}  // namespace Vorlaine::Shooter
