/*
 * Ties an action asset to the devices one player is using. SetActions indexes the asset's actions
 * and forwards their callbacks, while OnEnable subscribes to the input system, enables the current
 * map and chooses a control scheme. A choice goes through TryPair, which fills m_Paired and
 * m_CurrentScheme, then ApplyPairing, which hands the result to the asset as a binding mask and a
 * device list. Device activity and device changes can repeat those two steps before
 * OnControlsChanged is raised. The map and action pointers point into m_Actions, so they are
 * rebuilt whenever it is replaced.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace Engine {

// The subscribed lambdas capture this, so they are unhooked before any member is destroyed.
PlayerInput::~PlayerInput() {
  m_SystemConnections.clear();
  m_ActionConnections.clear();
}

// The scene's own input system wins; the current one is the fallback, and the result can still be
// null.
InputSystem* PlayerInput::System() const {
  InputSystem* s = GetScene().GetSystem<InputSystem>();
  return s ? s : InputSystem::Current();
}

// Runs a full disable and enable around the swap when active, so the old asset is switched off and
// the new one gets its own pairing. A null asset is accepted and leaves the component active with
// nothing to drive.
void PlayerInput::SetActions(std::unique_ptr<InputActionAsset> actions) {
  const bool wasActive = m_Active;
  if (wasActive) OnDisable();
  // Connections and raw pointers into the old asset must go before the assignment to m_Actions
  // destroys it.
  m_ActionConnections.clear();
  m_AllActions.clear();
  m_ActionEvents.clear();
  m_CurrentMap = nullptr;
  m_Actions = std::move(actions);
  if (m_Actions) {
    for (const auto& map : m_Actions->ActionMaps())
      for (const auto& a : map->Actions()) m_AllActions.push_back(a.get());
    for (size_t i = 0; i < m_AllActions.size(); ++i) {
      // Index i links m_AllActions to m_ActionEvents, so both grow in step. Each event has its own
      // allocation, so a reference from ActionEvent() survives growth of the vector, but not the
      // next SetActions.
      m_ActionEvents.push_back(std::make_unique<InputAction::CallbackEvent>());
      auto forward = [this, i](const InputAction::CallbackContext& ctx) {
        // A listener of the action's own event may destroy this component, so self is tested
        // before OnActionTriggered is touched.
        const Ref<PlayerInput> self(this);
        m_ActionEvents[i]->Raise(ctx);
        if (self) OnActionTriggered.Raise(ctx);
      };
      m_ActionConnections.emplace_back(m_AllActions[i]->OnStarted().Subscribe(forward));
      m_ActionConnections.emplace_back(m_AllActions[i]->OnPerformed().Subscribe(forward));
      m_ActionConnections.emplace_back(m_AllActions[i]->OnCanceled().Subscribe(forward));
    }
    // A default map name that is not found leaves m_CurrentMap null instead of falling back to the
    // first map; OnEnable then enables no map.
    m_CurrentMap = m_DefaultActionMap.empty() ? (m_Actions->ActionMaps().empty() ? nullptr : m_Actions->ActionMaps().front().get())
                                              : m_Actions->FindActionMap(m_DefaultActionMap);
    if (!m_CurrentMap && !m_DefaultActionMap.empty())
      Log::Error("Input", "PlayerInput: no action map '{}' in '{}'", m_DefaultActionMap, m_Actions->Name());
  }
  if (wasActive) OnEnable();
}

InputAction::CallbackEvent& PlayerInput::ActionEvent(std::string_view actionNameOrId) {
  InputAction* a = m_Actions ? m_Actions->FindAction(actionNameOrId) : nullptr;
  const auto it = std::find(m_AllActions.begin(), m_AllActions.end(), a);
  if (!a || it == m_AllActions.end())
    throw std::out_of_range("PlayerInput: no action '" + std::string(actionNameOrId) + "'");
  return *m_ActionEvents[it - m_AllActions.begin()];
}

// While inactive this only records the map, and OnEnable enables it later. An unknown name keeps
// the current map running.
void PlayerInput::SwitchCurrentActionMap(std::string_view nameOrId) {
  InputActionMap* map = m_Actions ? m_Actions->FindActionMap(nameOrId) : nullptr;
  if (!map) {
    Log::Error("Input", "PlayerInput: no action map '{}'", nameOrId);
    return;
  }
  if (m_Active && m_CurrentMap) m_CurrentMap->Disable();
  m_CurrentMap = map;
  if (m_Active) m_CurrentMap->Enable();
}

void PlayerInput::OnEnable() {
  m_Active = true;
  if (!m_Actions) return;  // SetActions will start it
  Connect();
  if (m_CurrentMap) m_CurrentMap->Enable();
  // A named default scheme that pairs has already been applied inside the switch; only the
  // fallback needs PickScheme and ApplyPairing here.
  if (m_DefaultControlScheme.empty() || !SwitchCurrentControlScheme(m_DefaultControlScheme)) {
    if (!m_DefaultControlScheme.empty())
      Log::Warning("Input", "PlayerInput: control scheme '{}' cannot be used; picking one", m_DefaultControlScheme);
    PickScheme();
    ApplyPairing();
  }
  m_PendingControlsChanged = true;
}

// Pairing and scheme are forgotten, so the next enable chooses again from the devices then
// present. m_CurrentMap is kept, so a map switched to earlier comes back.
void PlayerInput::OnDisable() {
  m_Active = false;
  m_SystemConnections.clear();
  m_PendingControlsChanged = false;
  if (m_Actions) m_Actions->Disable();
  m_Paired.clear();
  m_CurrentScheme.clear();
}

void PlayerInput::Connect() {
  // Dropping earlier subscriptions first keeps a repeated call from handling each event twice.
  m_SystemConnections.clear();
  InputSystem* system = System();
  if (!system) {
    Log::Warning("Input", "PlayerInput on '{}': the scene has no InputSystem", GetGameObject().Name());
    return;
  }
  m_SystemConnections.emplace_back(system->OnDeviceActivity().Subscribe([this](InputDevice& d) { HandleActivity(d); }));
  m_SystemConnections.emplace_back(
      system->OnDeviceChange().Subscribe([this](InputDevice& d, InputDeviceChange c) { HandleDeviceChange(d, c); }));
  m_SystemConnections.emplace_back(system->OnBeforeUpdate().Subscribe([this] { HandleBeforeUpdate(); }));
}

bool PlayerInput::IsOwnedByAnyScheme(const InputDevice& device) const {
  if (!m_Actions) return false;
  for (const InputControlScheme& s : m_Actions->ControlSchemes())
    if (s.SupportsDevice(device)) return true;
  return false;
}

bool PlayerInput::IsPaired(const InputDevice& device) const {
  return std::find(m_Paired.begin(), m_Paired.end(), &device) != m_Paired.end();
}

// Walks the requirements in order, giving each a device not already chosen. An entry with isOR
// joins the group before it, and any other entry closes that group and opens a new one. For a
// required gamepad followed by an OR joystick, a lone joystick sets groupMet from false to true
// and the scheme passes; with neither present it fails. If both are present, both are paired.
// m_Paired and m_CurrentScheme are written only on success.
bool PlayerInput::TryPair(const InputControlScheme& scheme, InputDevice* with) {
  InputSystem* system = System();
  std::vector<InputDevice*> chosen;
  auto taken = [&](InputDevice* d) { return std::find(chosen.begin(), chosen.end(), d) != chosen.end(); };
  bool groupMet = true, groupOptional = true;  // the current group of OR-ed requirements
  for (const auto& r : scheme.deviceRequirements) {
    InputDevice* pick = nullptr;
    // The requested device takes the first requirement it matches, ahead of any more recently used
    // device.
    if (with && with->MatchesLayout(r.layout) && !taken(with)) {
      pick = with;
    } else if (system) {
      // The device used most recently, so the pad in the player's hands wins.
      for (InputDevice* d : system->Devices())
        if (d->MatchesLayout(r.layout) && !taken(d) && (!pick || d->LastUpdateTime() >= pick->LastUpdateTime())) pick = d;
    }
    if (pick) chosen.push_back(pick);
    if (r.isOR) {
      groupMet = groupMet || pick;
    } else {
      // Judges the group just finished. The initial true values let the first requirement through,
      // as no group precedes it.
      if (!groupMet && !groupOptional) return false;
      groupMet = pick != nullptr;
      groupOptional = r.isOptional;
    }
  }
  // The last group has no following entry to close it, so it is judged here.
  if (!groupMet && !groupOptional) return false;
  // A scheme that found no place for the requested device is refused, even if its requirements are
  // met.
  if (with && !taken(with)) return false;
  m_Paired = std::move(chosen);
  m_CurrentScheme = scheme.name;
  return true;
}

bool PlayerInput::PickScheme() {
  m_Paired.clear();
  m_CurrentScheme.clear();
  if (!m_Actions) return false;
  const auto& schemes = m_Actions->ControlSchemes();
  // The first pass insists on a real device, so a scheme whose requirements are all optional does
  // not win with nothing paired. The second pass accepts such a scheme when no other fits.
  for (const auto& s : schemes)
    if (TryPair(s, nullptr) && !m_Paired.empty()) return true;
  for (const auto& s : schemes)
    if (TryPair(s, nullptr)) return true;
  return false;
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view scheme, InputDevice* device) {
  const InputControlScheme* s = m_Actions ? m_Actions->FindControlScheme(scheme) : nullptr;
  if (!s) return false;
  const std::vector<InputDevice*> before = m_Paired;
  const std::string beforeScheme = m_CurrentScheme;
  if (!TryPair(*s, device)) {
    m_Paired = before;
    m_CurrentScheme = beforeScheme;
    return false;
  }
  ApplyPairing();
  if (m_Active) NotifyControlsChanged();
  return true;
}

// Pushes the pairing to the asset. It must run after every change to m_Paired or m_CurrentScheme,
// or bindings keep resolving against the old devices.
void PlayerInput::ApplyPairing() {
  if (!m_Actions) return;
  const InputControlScheme* scheme = m_Actions->FindControlScheme(m_CurrentScheme);
  if (!scheme) {
    // With no scheme chosen, both the group mask and the device restriction are lifted.
    m_Actions->SetBindingMaskAndDevices(std::nullopt, std::nullopt);
    return;
  }
  std::vector<InputDevice*> devices = m_Paired;
  // Devices that no scheme claims are added to the list but not to m_Paired, so Devices() does not
  // report them.
  if (InputSystem* system = System())
    for (InputDevice* d : system->Devices())
      if (!IsOwnedByAnyScheme(*d)) devices.push_back(d);
  m_Actions->SetBindingMaskAndDevices(InputBinding::MaskByGroup(scheme->bindingGroup), std::move(devices));
}

void PlayerInput::NotifyControlsChanged() {
  // Cleared before raising, so a change announced now is not announced again by
  // HandleBeforeUpdate. The raise stays last because a listener may destroy the component.
  m_PendingControlsChanged = false;
  Log::Info("Input", "control scheme '{}'", m_CurrentScheme);
  OnControlsChanged.Raise(*this);
}

void PlayerInput::HandleBeforeUpdate() {
  if (m_PendingControlsChanged) NotifyControlsChanged();
}

void PlayerInput::HandleActivity(InputDevice& device) {
  // IsOwnedByAnyScheme is false without an asset, so m_Actions is not null below this line.
  if (!m_Active || m_NeverAutoSwitchControlSchemes || IsPaired(device) || !IsOwnedByAnyScheme(device)) return;
  const std::vector<InputDevice*> before = m_Paired;
  const std::string beforeScheme = m_CurrentScheme;
  for (const auto& s : m_Actions->ControlSchemes()) {
    // Passing the device forces it into the pairing. A second gamepad can therefore take over the
    // same scheme from the first.
    if (s.SupportsDevice(device) && TryPair(s, &device)) {
      ApplyPairing();
      NotifyControlsChanged();
      return;
    }
  }
  m_Paired = before;
  m_CurrentScheme = beforeScheme;
}

void PlayerInput::HandleDeviceChange(InputDevice& device, InputDeviceChange change) {
  if (!m_Active || !m_Actions) return;
  if (!IsOwnedByAnyScheme(device)) {
    // The device belongs to no scheme, so the pairing stands and only the asset's device list is
    // rebuilt.
    ApplyPairing();
    return;
  }
  if (change == InputDeviceChange::Removed) {
    if (!IsPaired(device)) return;
    // Removed before OnDeviceLost is raised, so listeners already see Devices() without it.
    std::erase(m_Paired, &device);
    const Ref<PlayerInput> self(this);
    OnDeviceLost.Raise(*this);
    if (!self) return;
    // With auto switching off, the scheme name stays and its pairing is one device short, which
    // lets a returning device be matched to it below.
    if (!m_NeverAutoSwitchControlSchemes) PickScheme();
    ApplyPairing();
    NotifyControlsChanged();
    return;
  }
  // A device of the current scheme's kind came back while the scheme had none of that kind.
  const InputControlScheme* scheme = m_Actions->FindControlScheme(m_CurrentScheme);
  if (!scheme || !scheme->SupportsDevice(device)) return;
  for (InputDevice* d : m_Paired)
    if (d->Layout() == device.Layout()) return;
  if (TryPair(*scheme, &device)) {
    ApplyPairing();
    const Ref<PlayerInput> self(this);
    OnDeviceRegained.Raise(*this);
    if (self) NotifyControlsChanged();
  }
}

}  // namespace Engine
