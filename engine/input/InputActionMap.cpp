/*
 * Turns actions on and off and keeps the map registered with the input system while at least one
 * is enabled. Enabling sets the flag, registers, then resolves controls from the system's devices,
 * in that order, because the device list comes from the registered system. Evaluation walks the
 * actions and may run callbacks that destroy the asset, so loops hold its alive token and stop
 * once it expires.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace Engine {

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name, std::string id)
    : m_Asset(&asset), m_Name(std::move(name)), m_Id(std::move(id)) {}

InputActionMap::~InputActionMap() {
  if (m_System) m_System->Unregister(*this);
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
  for (const auto& a : m_Actions)
    if (ControlPath::EqualsIgnoreCase(a->Name(), nameOrId) || (!a->Id().empty() && a->Id() == nameOrId)) return a.get();
  return nullptr;
}

bool InputActionMap::Enabled() const {
  return std::any_of(m_Actions.begin(), m_Actions.end(), [](const auto& a) { return a->Enabled(); });
}

void InputActionMap::Enable() {
  for (const auto& a : m_Actions) EnableAction(*a);
}

void InputActionMap::Disable() {
  const std::weak_ptr<char> alive = m_Asset->AliveToken();
  // The token is a local copy, so it can still be tested after a cancel callback has destroyed the
  // map.
  for (size_t i = 0; i < m_Actions.size(); ++i) {
    DisableAction(*m_Actions[i]);
    if (alive.expired()) return;
  }
}

void InputActionMap::EnableAction(InputAction& action) {
  if (action.Enabled()) return;
  action.SetEnabledFlag(true);
  UpdateRegistration();
  std::vector<InputDevice*> devices;
  UsableDevices(devices);
  // With no current system the device list is empty, and the action is resolved against no
  // devices.
  action.Resolve(devices);
  // The state is checked on the next input update, not inside Enable.
  action.m_PendingInitialCheck = action.InitialStateCheck();
}

void InputActionMap::DisableAction(InputAction& action) {
  if (!action.Enabled()) return;
  if (action.Phase() == InputActionPhase::Started || action.Phase() == InputActionPhase::Performed) {
    action.m_Value = glm::vec2(0);
    action.m_ActiveControl = nullptr;
    // The value is zeroed before the callback runs and the flag cleared after it; a false result
    // means this map must not be touched again.
    if (!action.Fire(action.m_OnCanceled, InputActionPhase::Canceled)) return;
  }
  action.SetEnabledFlag(false);
  UpdateRegistration();
}

// Call after changing an enabled flag: the first action enabled registers the map, the last one
// disabled unregisters it.
void InputActionMap::UpdateRegistration() {
  const bool enabled = Enabled();
  if (enabled && !m_System) {
    m_System = InputSystem::Current();
    if (m_System) m_System->Register(*this);
  } else if (!enabled && m_System) {
    m_System->Unregister(*this);
    m_System = nullptr;
  }
}

void InputActionMap::UsableDevices(std::vector<InputDevice*>& out) const {
  out.clear();
  if (!m_System) return;
  // The filter holds device ids, not pointers, so a device that is gone simply matches nothing.
  const auto& filter = m_Asset->DeviceFilter();
  for (InputDevice* d : m_System->Devices())
    if (!filter || std::find(filter->begin(), filter->end(), d->Id()) != filter->end()) out.push_back(d);
}

void InputActionMap::Resolve() {
  std::vector<InputDevice*> devices;
  UsableDevices(devices);
  for (const auto& a : m_Actions)
    if (a->Enabled()) a->Resolve(devices);
}

bool InputActionMap::Evaluate(const InputDevice* changed) {
  const std::weak_ptr<char> alive = m_Asset->AliveToken();
  for (size_t i = 0; i < m_Actions.size(); ++i) {
    if (!m_Actions[i]->Evaluate(changed) || alive.expired()) return false;
  }
  return true;
}

bool InputActionMap::RunInitialChecks() {
  const std::weak_ptr<char> alive = m_Asset->AliveToken();
  for (size_t i = 0; i < m_Actions.size(); ++i) {
    if (!m_Actions[i]->m_PendingInitialCheck) continue;
    if (!m_Actions[i]->Evaluate() || alive.expired()) return false;
  }
  return true;
}

}  // namespace Engine
