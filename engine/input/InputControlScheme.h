#pragma once
// A control scheme: a name, the binding group its bindings carry and the devices it needs
// ("<Keyboard>" required, "<Gamepad>" optional...).
#include <string>
#include <vector>

#include "engine/input/InputDevice.h"

namespace Engine {

struct InputControlScheme {
  struct DeviceRequirement {
    std::string controlPath;  // "<Gamepad>"
    std::string layout;       // "Gamepad"
    bool isOptional = false;
    bool isOR = false;  // satisfied together with the requirement before it, either one
  };

  std::string name;
  std::string bindingGroup;
  std::vector<DeviceRequirement> deviceRequirements;

  // Whether one of the scheme's requirements takes this device.
  bool SupportsDevice(const InputDevice& device) const {
    for (const DeviceRequirement& r : deviceRequirements)
      if (device.MatchesLayout(r.layout)) return true;
    return false;
  }
};

}  // namespace Engine
