#pragma once
// The player's options that the save record has no field for. They live in a record of
// their own (OptionsManager keeps it, OptionsRecord gives its stored text); every field has
// a name there, listed in Fields, and a value the game can always play with.
#include <array>
#include <cstdint>
#include <string_view>

namespace Vorlaine::Core {

// What a mouse press means in play. Fingers drive the on-screen joysticks either way.
enum class MouseControl : int32_t {
  AIM_AT_POINTER = 0,  // the left button fires toward the pointer, the right one dashes; no joystick moves
  DRAG_JOYSTICKS = 1,  // the left button drags the joysticks as a finger does
};

// Value names, as the options record stores them.
constexpr std::array<std::string_view, 2> OptionValueNames(MouseControl) { return {"AIM_AT_POINTER", "DRAG_JOYSTICKS"}; }

struct Options {
  MouseControl Mouse = MouseControl::AIM_AT_POINTER;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("MouseControl", self.Mouse);
  }

  bool operator==(const Options&) const = default;
};

}  // namespace Vorlaine::Core
