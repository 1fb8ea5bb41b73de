/*
 * Builds the action asset from the embedded JSON, looks up its map and actions once, and keeps raw
 * pointers into it. Receivers and their subscriptions sit in two parallel vectors, which the
 * callback methods and Dispose must change together. PlayerActions only points back at the
 * wrapper, so it must not outlive it.
 */
#include "game/shooter/input/PlayerInputAction.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "input/NewControls.json.h"

namespace Vorlaine::Shooter {

const char* PlayerInputAction::Json() { return NEWCONTROLS_JSON; }

// The class declares asset before the raw pointers, so it is initialized first and the lookups can
// use it.
PlayerInputAction::PlayerInputAction()
    : asset(Engine::InputActionAsset::FromJson(NEWCONTROLS_JSON, "built-in New Controls")),
      m_Player(asset->FindActionMap("Player", true)),
      m_Player_Movement(asset->FindAction("Player/Movement", true)),
      m_Player_Dash(asset->FindAction("Player/Dash", true)),
      m_Player_Shoot(asset->FindAction("Player/Shoot", true)),
      m_Player_Aim(asset->FindAction("Player/Aim", true)),
      m_Player_Pause(asset->FindAction("Player/Pause", true)) {
  for (const auto& map : asset->ActionMaps())
    for (const auto& a : map->Actions()) m_Actions.push_back(a.get());
}

PlayerInputAction::~PlayerInputAction() { Dispose(); }

// The destructor calls this too: after an explicit call the second run finds empty vectors and a
// null asset, and does nothing.
void PlayerInputAction::Dispose() {
  for (auto& connections : m_PlayerActionsCallbackConnections)
    for (Engine::Connection& c : connections) c.Disconnect();
  m_PlayerActionsCallbackConnections.clear();
  m_PlayerActionsCallbackInterfaces.clear();
  m_Actions.clear();
  asset.reset();
}

std::vector<Engine::InputBinding> PlayerInputAction::bindings() const {
  std::vector<Engine::InputBinding> out;
  for (const auto& map : asset->ActionMaps()) out.insert(out.end(), map->Bindings().begin(), map->Bindings().end());
  return out;
}

// The index argument is the caller's cache: -1 means not looked up yet. A found position is
// written back through the reference, so later calls skip the search by name.
const Engine::InputControlScheme& PlayerInputAction::Scheme(int32_t& index, std::string_view name) {
  if (index == -1) index = asset->FindControlSchemeIndex(name);
  if (index < 0 || index >= static_cast<int32_t>(asset->ControlSchemes().size()))
    throw std::out_of_range("New Controls: no control scheme \"" + std::string(name) + "\"");
  return asset->ControlSchemes()[index];
}

const Engine::InputControlScheme& PlayerInputAction::GamepadScheme() { return Scheme(m_GamepadSchemeIndex, "Gamepad"); }
const Engine::InputControlScheme& PlayerInputAction::KBMScheme() { return Scheme(m_KBMSchemeIndex, "KBM"); }

void PlayerInputAction::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
  auto& receivers = m_Wrapper->m_PlayerActionsCallbackInterfaces;
  // Null is ignored, and so is a receiver already in the list, which would otherwise be called
  // twice for each notification.
  if (!instance || std::find(receivers.begin(), receivers.end(), instance) != receivers.end()) return;
  receivers.push_back(instance);
  std::array<Engine::Connection, CALLBACKS_PER_RECEIVER> connections;
  using Handler = void (IPlayerActions::*)(const CallbackContext&);
  const std::pair<Engine::InputAction*, Handler> slots[] = {
      {&Movement(), &IPlayerActions::OnMovement}, {&Dash(), &IPlayerActions::OnDash},
      {&Shoot(), &IPlayerActions::OnShoot},       {&Aim(), &IPlayerActions::OnAim},
      {&Pause(), &IPlayerActions::OnPause},
  };
  // Five actions times three phases fill the 15 connections exactly; a new row here needs
  // CALLBACKS_PER_RECEIVER raised by 3, or n runs past the array.
  size_t n = 0;
  for (const auto& [action, handler] : slots) {
    // Receiver pointer and handler are both copied into the lambda, since slots is gone once this
    // method returns.
    auto call = [instance, handler = handler](const CallbackContext& ctx) { (instance->*handler)(ctx); };
    connections[n++] = action->OnStarted().Subscribe(call);
    connections[n++] = action->OnPerformed().Subscribe(call);
    connections[n++] = action->OnCanceled().Subscribe(call);
  }
  m_Wrapper->m_PlayerActionsCallbackConnections.push_back(connections);
}

void PlayerInputAction::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
  auto& receivers = m_Wrapper->m_PlayerActionsCallbackInterfaces;
  const auto it = std::find(receivers.begin(), receivers.end(), instance);
  if (it == receivers.end()) return;
  // The same index serves both vectors, so it is taken before either erase. With receivers A, B,
  // C, removing B drops entry 1 from each and leaves A and C still matched to their connections.
  const size_t index = it - receivers.begin();
  for (Engine::Connection& c : m_Wrapper->m_PlayerActionsCallbackConnections[index]) c.Disconnect();
  m_Wrapper->m_PlayerActionsCallbackConnections.erase(m_Wrapper->m_PlayerActionsCallbackConnections.begin() + index);
  receivers.erase(it);
}

// Replaces all receivers with one. Passing null just clears the lists, because AddCallbacks
// returns at once on null.
void PlayerInputAction::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
  for (auto& connections : m_Wrapper->m_PlayerActionsCallbackConnections)
    for (Engine::Connection& c : connections) c.Disconnect();
  m_Wrapper->m_PlayerActionsCallbackConnections.clear();
  m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
  AddCallbacks(instance);
}

}  // namespace Vorlaine::Shooter
