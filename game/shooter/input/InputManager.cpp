/*
 * Merges joysticks and devices into one Movement and one Aim per frame, and raises shooting, dash,
 * pause and scheme changes as events. Update reads the joysticks first, fills in whatever they
 * left at zero from DesktopControls, then compares the aim with IsShooting. The action handlers
 * and on-screen buttons raise the same events directly.
 */
#include "game/shooter/input/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/input/PlayerInput.h"
#include "game/core/OptionsManager.h"
#include "game/shooter/input/DesktopControls.h"

namespace Vorlaine::Shooter {

namespace {
constexpr float MIN_AIM = 0.00001f;
}

InputManager::InputManager() { Instance = this; }

// Cleared only if it still points here, so a newer manager's registration survives this one's
// destruction.
InputManager::~InputManager() {
  if (Instance == this) Instance = nullptr;
}

void InputManager::Start() {
  m_PlayerInputAction = std::make_unique<PlayerInputAction>();
  // Gives readers a non-zero direction before the player has first moved.
  PreviousMovement = {1, 0};
  m_PlayerInputAction->Player().Enable();
  Core::OptionsManager* options = Core::OptionsManager::Instance;
  // Called even without options, so the joysticks receive the default mouse mode too.
  SetMouseControl(options ? options->Current().Mouse : m_MouseControl);
  if (options) Listen(options->OnOptionsChanged, [this](const Core::Options& o) { SetMouseControl(o.Mouse); });
}

void InputManager::SetMouseControl(Core::MouseControl control) {
  m_MouseControl = control;
  const bool drag = control == Core::MouseControl::DRAG_JOYSTICKS;
  for (auto* joystick : {m_MovementJoystick.Get(), m_AimJoystick.Get()})
    if (joystick) joystick->SetTakeMouse(drag);
}

glm::vec2 InputManager::Read(const Engine::Ref<Parlwick::Controls::MovableVirtualJoystick>& joystick, const char* which,
                             bool& reported) {
  if (auto* j = joystick.Get()) return j->NormalizedDirection();
  // A scene without its joystick still runs: the direction stays zero, said once.
  if (!reported) Engine::Log::Error("InputManager", "the {} joystick is not set; it reads as centred", which);
  // Each joystick has its own flag, passed by reference, so one missing joystick does not silence
  // the message for the other.
  reported = true;
  return {0, 0};
}

void InputManager::Update() {
  // Must run before Movement is overwritten. Zero is never stored, so the last real direction
  // outlasts a standstill.
  if (glm::length(Movement) > 0) PreviousMovement = Movement;
  Movement = Read(m_MovementJoystick, "movement", m_MovementMissingReported);
  Aim = Read(m_AimJoystick, "aim", m_AimMissingReported);
  // An idle joystick hands over to the keyboard, mouse and gamepad.
  if (m_PlayerInputAction) {
    if (Movement == glm::vec2(0)) Movement = DesktopControls::Movement(*m_PlayerInputAction);
    if (Aim == glm::vec2(0)) Aim = DesktopControls::Aim(*m_PlayerInputAction, CurrentInput, m_MouseControl);
  }
  const float length = glm::length(Aim);
  // The guard keeps a centred aim from dividing by zero.
  const glm::vec2 unit = length <= MIN_AIM ? glm::vec2(0) : Aim / length;
  const float u = glm::length(unit);
  // Comparing with IsShooting raises OnShoot once per change, not every frame while the aim is
  // held.
  if (u >= SHOOT_THRESHOLD && !IsShooting) {
    IsShooting = true;
    OnShoot.Raise(true);
  } else if (u < SHOOT_THRESHOLD && IsShooting) {
    IsShooting = false;
    OnShoot.Raise(false);
  }
}

// Actions also report started and canceled phases; reacting to performed alone gives one dash per
// press.
void InputManager::HasDash(const CallbackContext& context) {
  if (context.Performed()) OnDash.Raise();
}

void InputManager::CanShoot(const CallbackContext& context) {
  if (!context.Started()) return;
  IsShooting = true;
  OnShoot.Raise(true);
}

void InputManager::CantShoot(const CallbackContext& context) {
  if (!context.Canceled()) return;
  IsShooting = false;
  OnShoot.Raise(false);
}

void InputManager::Pause(const CallbackContext& context) {
  if (context.Performed()) OnPause.Raise();
}

// The stored scheme name decides in DesktopControls::Aim whether the pointer may aim. Shooting is
// stopped on the switch; an aim still held starts it again in the next Update.
void InputManager::UpdateActionChange(Engine::PlayerInput& playerInput) {
  CurrentInput = playerInput.CurrentControlScheme();
  OnInputChange.Raise(CurrentInput);
  IsShooting = false;
  OnShoot.Raise(false);
}

void InputManager::Dash() { OnDash.Raise(); }
void InputManager::Pause() { OnPause.Raise(); }

}  // namespace Vorlaine::Shooter
