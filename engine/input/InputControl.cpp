/*
 * Reads control values and matches control names and usages. Only a control without a parent holds
 * a value of its own; a sub-control computes its value from the parent at each read, and the float
 * and magnitude reads both build on that vector read.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/ControlPath.h"

namespace Engine {

uint32_t ControlUsage::FromName(std::string_view name) {
  struct Entry {
    std::string_view name;
    uint32_t bit;
  };
  static constexpr Entry entries[] = {
      {"Submit", SUBMIT}, {"Cancel", CANCEL},           {"PrimaryAction", PRIMARY_ACTION},
      {"SecondaryAction", SECONDARY_ACTION},            {"Back", BACK},
      {"Menu", MENU},     {"Point", POINT},             {"Primary2DMotion", PRIMARY_2D_MOTION},
  };
  for (const Entry& e : entries)
    if (ControlPath::EqualsIgnoreCase(e.name, name)) return e.bit;
  return 0;
}

InputControl::InputControl(InputDevice& device, std::string name, ControlKind kind, uint32_t usages,
                           InputControl* parent, Part part)
    : m_Device(&device), m_Name(std::move(name)), m_Kind(kind), m_Part(part), m_Usages(usages), m_Parent(parent) {}

bool InputControl::Answers(std::string_view name) const {
  if (ControlPath::EqualsIgnoreCase(m_Name, name)) return true;
  for (const std::string& a : m_Aliases)
    if (ControlPath::EqualsIgnoreCase(a, name)) return true;
  return false;
}

glm::vec2 InputControl::ReadVector2() const {
  if (!m_Parent) return m_Value;
  const glm::vec2 v = m_Parent->ReadVector2();
  switch (m_Part) {
    case Part::X: return {v.x, 0};
    case Part::Y: return {v.y, 0};
    // Directions are one-sided and never negative: a parent at (0.3, -0.8) gives up 0, down 0.8,
    // left 0 and right 0.3.
    case Part::Up: return {std::max(v.y, 0.0f), 0};
    case Part::Down: return {std::max(-v.y, 0.0f), 0};
    case Part::Left: return {std::max(-v.x, 0.0f), 0};
    case Part::Right: return {std::max(v.x, 0.0f), 0};
    case Part::Self: break;
  }
  return v;
}

float InputControl::ReadFloat() const {
  const glm::vec2 v = ReadVector2();
  return m_Kind == ControlKind::Vector2 ? glm::length(v) : v.x;
}

float InputControl::Magnitude() const {
  const glm::vec2 v = ReadVector2();
  // The sign is dropped here but kept by ReadFloat: an axis at -0.8 reads -0.8 there and 0.8 here,
  // so it counts as pressed.
  return m_Kind == ControlKind::Vector2 ? glm::length(v) : std::fabs(v.x);
}

}  // namespace Engine
