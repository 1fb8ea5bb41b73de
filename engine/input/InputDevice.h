#pragma once
// A device the input system knows: its layout ("Keyboard", "Mouse", "Gamepad", "Joystick",
// "Touchscreen"), its product name and a fixed list of controls made when it is created,
// so bindings can hold pointers to controls for as long as the device lives.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/InputControl.h"

namespace Engine {

class InputDevice {
 public:
  InputDevice(std::string layout, std::string product);
  virtual ~InputDevice() = default;
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  // Unique for the life of the process; a re-plugged gamepad gets a new one.
  int Id() const { return m_Id; }
  const std::string& Layout() const { return m_Layout; }
  const std::string& Product() const { return m_Product; }
  // True for the device's own layout, the layouts it derives from ("Pointer" for mice and
  // touchscreens) and "HID::<product>".
  bool MatchesLayout(std::string_view layout) const;

  const std::vector<std::unique_ptr<InputControl>>& Controls() const { return m_Controls; }
  InputControl* FindControl(std::string_view path) const;
  // Appends every control the path names on this device (none if the layout differs).
  void FindControls(const ControlPath& path, std::vector<InputControl*>& out) const;

  // Real time of the last event that changed the device.
  double LastUpdateTime() const { return m_LastUpdateTime; }
  void MarkUpdated(double time) { m_LastUpdateTime = time; }

 protected:
  void AddBaseLayout(std::string layout) { m_BaseLayouts.push_back(std::move(layout)); }
  InputControl& AddControl(std::string name, ControlKind kind, uint32_t usages = 0);
  // A vector control with its x, y, up, down, left and right parts.
  InputControl& AddVector(std::string name, uint32_t usages = 0, std::string_view alias = {});

 private:
  int m_Id;
  std::string m_Layout;
  std::string m_Product;
  std::vector<std::string> m_BaseLayouts;
  std::vector<std::unique_ptr<InputControl>> m_Controls;
  double m_LastUpdateTime = 0;
};

}  // namespace Engine
