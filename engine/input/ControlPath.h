#pragma once
// Control paths as the action assets write them: "<Keyboard>/space", "<Gamepad>/leftStick/x",
// "<Touchscreen>/touch*/position", "*/{Submit}", "<HID::Maker Pad>/stick". The part in angle
// brackets names a device layout ("*" is any device); the rest names a control by its path
// within the device (a '*' matches within one segment) or by a usage in braces.
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct ControlPath {
  std::string layout;   // "*" for any device
  std::string control;  // empty when the path names a usage
  uint32_t usage = 0;   // ControlUsage bit
  std::string usageName;

  // False, with the reason in `error`, when the text is not a control path.
  static bool Parse(std::string_view text, ControlPath& out, std::string& error);

  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // Case-insensitive; '*' matches any run of characters other than '/'.
  static bool Glob(std::string_view pattern, std::string_view text);
};

}  // namespace Engine
