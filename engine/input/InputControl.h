#pragma once
// One control of a device: a button, an axis or a 2D vector. Sub-controls of a vector (its
// x, y, up, down, left and right) read their parent, so a device writes each value once.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class InputDevice;

enum class ControlKind : uint8_t {
  Button,   // 0..1, pressed from PRESS_POINT on (keys, mouse buttons, triggers)
  Axis,     // -1..1
  Vector2,  // sticks, the d-pad, pointer positions and deltas
};

// Roles a control plays whatever its name, so bindings such as "*/{Submit}" find the
// right key or button on every kind of device.
namespace ControlUsage {
inline constexpr uint32_t SUBMIT = 1u << 0;
inline constexpr uint32_t CANCEL = 1u << 1;
inline constexpr uint32_t PRIMARY_ACTION = 1u << 2;
inline constexpr uint32_t SECONDARY_ACTION = 1u << 3;
inline constexpr uint32_t BACK = 1u << 4;
inline constexpr uint32_t MENU = 1u << 5;
inline constexpr uint32_t POINT = 1u << 6;
inline constexpr uint32_t PRIMARY_2D_MOTION = 1u << 7;
// The usage bit for a name such as "Submit"; 0 when the name is unknown.
uint32_t FromName(std::string_view name);
}  // namespace ControlUsage

class InputControl {
 public:
  // What a sub-control reads from its parent vector.
  enum class Part : uint8_t { Self, X, Y, Up, Down, Left, Right };

  static constexpr float PRESS_POINT = 0.5f;

  InputControl(InputDevice& device, std::string name, ControlKind kind, uint32_t usages = 0,
               InputControl* parent = nullptr, Part part = Part::Self);

  InputDevice& Device() const { return *m_Device; }
  // The path within the device, such as "leftStick/x".
  const std::string& Name() const { return m_Name; }
  ControlKind Kind() const { return m_Kind; }
  uint32_t Usages() const { return m_Usages; }
  bool IsDerived() const { return m_Parent != nullptr; }
  // Other names the control answers to ("a" for "buttonSouth").
  void AddAlias(std::string alias) { m_Aliases.push_back(std::move(alias)); }
  bool Answers(std::string_view name) const;

  // Buttons and axes read their value; a vector reads its length.
  float ReadFloat() const;
  // A vector reads itself; a button or an axis reads (value, 0).
  glm::vec2 ReadVector2() const;
  float Magnitude() const;
  bool IsPressed() const { return Magnitude() >= PRESS_POINT; }

  // Written by the device from platform events.
  void Write(glm::vec2 value) { m_Value = value; }
  void Write(float value) { m_Value = {value, 0}; }

 private:
  InputDevice* m_Device;
  std::string m_Name;
  std::vector<std::string> m_Aliases;
  ControlKind m_Kind;
  Part m_Part;
  uint32_t m_Usages;
  InputControl* m_Parent;
  glm::vec2 m_Value{0};
};

}  // namespace Engine
