#pragma once
// An action asset: action maps and control schemes read from JSON. The format:
//
//   { "name": "New Controls",
//     "maps": [ { "name": "Player", "id": "...",
//                 "actions":  [ { "name": "Dash", "type": "Button", "id": "...",
//                                 "expectedControlType": "Button", "processors": "",
//                                 "interactions": "", "initialStateCheck": false } ],
//                 "bindings": [ { "name": "", "id": "...", "path": "<Keyboard>/space",
//                                 "interactions": "", "processors": "", "groups": "KBM",
//                                 "action": "Dash", "isComposite": false,
//                                 "isPartOfComposite": false } ] } ],
//     "controlSchemes": [ { "name": "KBM", "bindingGroup": "KBM",
//                           "devices": [ { "devicePath": "<Keyboard>", "isOptional": false,
//                                          "isOR": false } ] } ] }
//
// A composite binding ("path": "2DVector") is followed by its parts ("isPartOfComposite",
// named "up", "down", "left", "right"). The whole file is checked when read: any problem
// (a misspelt field, a control that does not exist, a processor parameter out of range)
// throws InputAssetError naming the file, the field and what is wrong, and no asset is made.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace Engine {

namespace Json {
class Fields;
}

using InputAssetError = DataError;

class InputActionAsset {
 public:
  InputActionAsset() = default;
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  // `source` names the text in error messages (a file path, or "built-in UI actions").
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, std::string_view source);
  // Throws InputAssetError when the file cannot be read or is not a valid asset.
  static std::unique_ptr<InputActionAsset> LoadFile(const std::string& path);

  // What a program's controls need of the file: throws InputAssetError naming it when the
  // map, one of its actions or one of the control schemes is missing.
  void Require(std::string_view map, std::initializer_list<std::string_view> actions,
               std::initializer_list<std::string_view> schemes) const;

  const std::string& Name() const { return m_Name; }
  const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return m_Maps; }
  const std::vector<InputControlScheme>& ControlSchemes() const { return m_Schemes; }

  InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
  // "Map/Action", an action name (the first map that has it) or an action id.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
  int FindControlSchemeIndex(std::string_view name) const;
  const InputControlScheme* FindControlScheme(std::string_view name) const;
  // Index (within its map) of the first binding that matches the mask's non-empty fields
  // (path, groups, action, name, id); -1 when none. `action` gets the binding's action.
  int FindBinding(const InputBinding& mask, InputAction*& action) const;
  bool Contains(const InputAction& action) const;

  void Enable();
  void Disable();
  bool Enabled() const;

  // Only bindings of these groups take part (none: all).
  const std::optional<InputBinding>& BindingMask() const { return m_BindingMask; }
  void SetBindingMask(std::optional<InputBinding> mask);
  // Only these devices feed the bindings (none: every device).
  std::optional<std::vector<InputDevice*>> Devices() const;
  void SetDevices(std::optional<std::vector<InputDevice*>> devices);
  const std::optional<std::vector<int>>& DeviceFilter() const { return m_DeviceFilter; }
  // Both at once, so the actions re-read their controls once (a control scheme switch).
  void SetBindingMaskAndDevices(std::optional<InputBinding> mask, std::optional<std::vector<InputDevice*>> devices);

  // Expires when the asset is destroyed; callbacks may destroy the asset that raised them.
  std::weak_ptr<char> AliveToken() const { return m_Alive; }

 private:
  static void ReadAction(Json::Fields f, InputActionMap& map);
  static void ReadBinding(Json::Fields f, InputActionMap& map, const std::vector<InputControlScheme>& schemes,
                          int& compositeIndex);
  void ResolveEnabledMaps();
  void StoreDevices(const std::optional<std::vector<InputDevice*>>& devices);

  std::string m_Source;  // names the text in errors
  std::string m_Name;
  std::vector<std::unique_ptr<InputActionMap>> m_Maps;
  std::vector<InputControlScheme> m_Schemes;
  std::optional<InputBinding> m_BindingMask;
  std::optional<std::vector<int>> m_DeviceFilter;
  std::shared_ptr<char> m_Alive = std::make_shared<char>(0);
};

}  // namespace Engine
