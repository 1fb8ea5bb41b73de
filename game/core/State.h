/*
 * Defines the game's states with their count and printable names.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Vorlaine::Core {

// The values index StateNames and the canvas table of InterfaceManager, so they run from 0 without
// gaps. A new state needs a higher STATE_COUNT, a name and a table row at its value.
enum class State : int32_t {
  MENU = 0,
  INGAME = 1,
  RESULT = 2,
  SKILL_SELECTION = 3,
  CHARACTER_SELECTION = 4,
  CREDITS = 5,
  SETTINGS = 6,
  TUTORIAL = 7,
  PAUSE = 8,
};

inline constexpr int STATE_COUNT = 9;

constexpr std::array<std::string_view, STATE_COUNT> StateNames() {
  return {"MENU", "INGAME", "RESULT", "SKILL_SELECTION", "CHARACTER_SELECTION", "CREDITS", "SETTINGS", "TUTORIAL", "PAUSE"};
}

// The value's name; "?" for a value outside the list.
constexpr std::string_view ToString(State state) {
  auto i = static_cast<int32_t>(state);
  return i >= 0 && i < STATE_COUNT ? StateNames()[static_cast<size_t>(i)] : "?";
}

}  // namespace Vorlaine::Core
