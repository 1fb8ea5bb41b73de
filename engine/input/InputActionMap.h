#pragma once
// A named set of actions and the bindings that feed them. While any of its actions is
// enabled the map is registered with the scene's InputSystem, which re-reads its actions
// on every device change.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionAsset;
class InputSystem;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, std::string name, std::string id);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& Name() const { return m_Name; }
  const std::string& Id() const { return m_Id; }
  InputActionAsset& Asset() const { return *m_Asset; }
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return m_Actions; }
  const std::vector<InputBinding>& Bindings() const { return m_Bindings; }
  // By name (case-insensitive) or id; null when absent.
  InputAction* FindAction(std::string_view nameOrId) const;

  void Enable();
  void Disable();
  // True while any of its actions is enabled.
  bool Enabled() const;

 private:
  friend class InputAction;
  friend class InputActionAsset;
  friend class InputSystem;

  void EnableAction(InputAction& action);
  void DisableAction(InputAction& action);
  void UpdateRegistration();
  // The devices bindings may use: the system's, less those the asset's device list leaves out.
  void UsableDevices(std::vector<InputDevice*>& out) const;
  void Resolve();
  // Fires what changed (in the actions reading `changed`, or all); false once a callback
  // destroyed the map.
  bool Evaluate(const InputDevice* changed = nullptr);
  bool RunInitialChecks();

  InputActionAsset* m_Asset;
  std::string m_Name;
  std::string m_Id;
  std::vector<std::unique_ptr<InputAction>> m_Actions;
  std::vector<InputBinding> m_Bindings;
  InputSystem* m_System = nullptr;
};

}  // namespace Engine
