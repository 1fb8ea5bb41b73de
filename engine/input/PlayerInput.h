#pragma once
// One player's input: an action asset, the control scheme in use and the devices paired
// with it. Each action's callbacks (started, performed, canceled) are raised through
// ActionEvent(name); OnControlsChanged tells when the scheme or its devices change.
//
// Scheme switching follows the device used last: pressing a key, a button, or pushing a
// stick past half way on a device the current scheme does not hold switches to the first
// scheme that takes it. Losing a paired device (a pad unplugged) switches to the first
// scheme whose devices are still there. Devices no scheme lists (the mouse when only
// "<Keyboard>" is listed, touchscreens) feed every scheme and never cause a switch.
// The first scheme is picked when the component is enabled (the first scheme with a device
// present); its OnControlsChanged is raised on the next input update, so listeners wired
// after AddComponent hear it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace Engine {

class PlayerInput : public Component {
 public:
  std::string m_DefaultControlScheme;  // empty: pick one from the devices present
  std::string m_DefaultActionMap;      // empty: the first map
  bool m_NeverAutoSwitchControlSchemes = false;

  PlayerInput() = default;
  ~PlayerInput() override;

  // The asset the player uses; the component owns it.
  void SetActions(std::unique_ptr<InputActionAsset> actions);
  InputActionAsset* Actions() const { return m_Actions.get(); }
  InputActionMap* CurrentActionMap() const { return m_CurrentMap; }
  void SwitchCurrentActionMap(std::string_view nameOrId);

  const std::string& CurrentControlScheme() const { return m_CurrentScheme; }
  const std::vector<InputDevice*>& Devices() const { return m_Paired; }
  // Switches to the scheme by name, pairing `device` if given; false if the scheme is
  // unknown or its required devices are missing.
  bool SwitchCurrentControlScheme(std::string_view scheme, InputDevice* device = nullptr);

  // The per-action notifications; throws std::out_of_range for an action not in the asset.
  InputAction::CallbackEvent& ActionEvent(std::string_view actionNameOrId);
  InputAction::CallbackEvent OnActionTriggered;
  Event<PlayerInput&> OnControlsChanged;
  Event<PlayerInput&> OnDeviceLost;
  Event<PlayerInput&> OnDeviceRegained;

  void OnEnable() override;
  void OnDisable() override;

 private:
  InputSystem* System() const;
  void Connect();
  void HandleActivity(InputDevice& device);
  void HandleDeviceChange(InputDevice& device, InputDeviceChange change);
  void HandleBeforeUpdate();
  // Pairs the scheme's devices (with `with` among them); false when a required one is missing.
  bool TryPair(const InputControlScheme& scheme, InputDevice* with);
  // The first scheme, in asset order, that gets at least one device.
  bool PickScheme();
  void ApplyPairing();
  bool IsOwnedByAnyScheme(const InputDevice& device) const;
  bool IsPaired(const InputDevice& device) const;
  void NotifyControlsChanged();

  std::unique_ptr<InputActionAsset> m_Actions;
  InputActionMap* m_CurrentMap = nullptr;
  std::vector<InputAction*> m_AllActions;
  std::vector<std::unique_ptr<InputAction::CallbackEvent>> m_ActionEvents;
  std::vector<ScopedConnection> m_ActionConnections;
  std::vector<ScopedConnection> m_SystemConnections;
  std::string m_CurrentScheme;
  std::vector<InputDevice*> m_Paired;
  bool m_Active = false;
  bool m_PendingControlsChanged = false;
  bool m_Lost = false;  // the scheme's device went and no other scheme could take over
};

}  // namespace Engine
