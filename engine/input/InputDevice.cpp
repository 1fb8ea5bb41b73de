/*
 * Builds a device's controls and finds them by path, alias, wildcard or usage. A path search first
 * tests the layout, then each control in creation order, so results keep that order. Vectors are
 * added together with their six parts, which point back to the vector they read.
 */
#include "engine/input/InputDevice.h"

namespace Engine {
namespace {
// Ids start at 1 and only count up, so an id stored in a device filter does not pass to a later
// device.
int s_NextDeviceId = 1;
}

InputDevice::InputDevice(std::string layout, std::string product)
    : m_Id(s_NextDeviceId++), m_Layout(std::move(layout)), m_Product(std::move(product)) {}

bool InputDevice::MatchesLayout(std::string_view layout) const {
  if (ControlPath::EqualsIgnoreCase(layout, m_Layout)) return true;
  for (const std::string& base : m_BaseLayouts)
    if (ControlPath::EqualsIgnoreCase(layout, base)) return true;
  constexpr std::string_view HID = "HID::";
  // The strict size test means a bare "HID::" does not match, even when the product name is empty.
  return layout.size() > HID.size() && ControlPath::EqualsIgnoreCase(layout.substr(0, HID.size()), HID) &&
         ControlPath::EqualsIgnoreCase(layout.substr(HID.size()), m_Product);
}

InputControl* InputDevice::FindControl(std::string_view path) const {
  for (const auto& c : m_Controls)
    if (c->Answers(path)) return c.get();
  return nullptr;
}

void InputDevice::FindControls(const ControlPath& path, std::vector<InputControl*>& out) const {
  if (path.layout != "*" && !MatchesLayout(path.layout)) return;
  for (const auto& c : m_Controls) {
    // A usage in the path decides alone; the control name is then ignored.
    if (path.usage) {
      if (c->Usages() & path.usage) out.push_back(c.get());
      continue;
    }
    if (path.control.find('*') == std::string::npos) {
      if (c->Answers(path.control)) out.push_back(c.get());
    } else if (ControlPath::Glob(path.control, c->Name())) {
      out.push_back(c.get());
    }
  }
}

InputControl& InputDevice::AddControl(std::string name, ControlKind kind, uint32_t usages) {
  m_Controls.push_back(std::make_unique<InputControl>(*this, std::move(name), kind, usages));
  return *m_Controls.back();
}

InputControl& InputDevice::AddVector(std::string name, uint32_t usages, std::string_view alias) {
  InputControl& v = AddControl(name, ControlKind::Vector2, usages);
  if (!alias.empty()) v.AddAlias(std::string(alias));
  struct PartName {
    const char* name;
    InputControl::Part part;
    ControlKind kind;
  };
  static constexpr PartName parts[] = {
      {"x", InputControl::Part::X, ControlKind::Axis},         {"y", InputControl::Part::Y, ControlKind::Axis},
      {"up", InputControl::Part::Up, ControlKind::Button},     {"down", InputControl::Part::Down, ControlKind::Button},
      {"left", InputControl::Part::Left, ControlKind::Button}, {"right", InputControl::Part::Right, ControlKind::Button},
  };
  for (const PartName& p : parts) {
    // The parent pointer stays valid as the list grows, since the vector holds unique_ptrs and the
    // controls themselves do not move. Parts get no usages, so a usage search returns the whole
    // vector once.
    m_Controls.push_back(std::make_unique<InputControl>(*this, name + "/" + p.name, p.kind, 0, &v, p.part));
    if (!alias.empty()) m_Controls.back()->AddAlias(std::string(alias) + "/" + p.name);
  }
  return v;
}

}  // namespace Engine
