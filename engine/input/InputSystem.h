#pragma once
// The input stage of the frame. Platform events reach it in one of two ways:
//   - fed:    the app hands it every SDL event as it polls them (Options::feed, the app's
//             Application::OnSdlEvent(), or QueueEvent by hand), and the events are applied
//             at the start of the next frame (the usual case);
//   - polled: with Options::pollEvents the system drains SDL_PollEvent itself in OnInput
//             (tests and tools that have no event loop of their own).
// Events are applied in the order they happened: the device's controls change, then every
// enabled action re-reads its controls and fires its callbacks, then pointer listeners (the
// UI) hear about touches and clicks. Gamepads and joysticks come and go with hot-plug.
#include <SDL_events.h>

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/input/InputDevice.h"

namespace Engine {

class Gamepad;
class InputActionMap;
class Joystick;
class Keyboard;
class Mouse;
class Touchscreen;

enum class InputDeviceChange { Added, Removed };

// A touch or mouse button as the UI routes it. Touches use their slot (0...) as the
// pointer id, the mouse MOUSE_POINTER_ID.
struct PointerInput {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  int pointerId = 0;
  int button = 0;  // 0 left (and touches), 1 right, 2 middle
  glm::vec2 position{0};
  glm::vec2 delta{0};
  InputDevice* device = nullptr;
};

class InputSystem final : public SceneSystem {
 public:
  static constexpr int MOUSE_POINTER_ID = -1;
  // A stick or trigger pushed this far (or any button pressed) counts as using its device.
  static constexpr float ACTIVITY_THRESHOLD = 0.5f;

  struct Options {
    // Every event raised here is queued (the app's Application::OnSdlEvent()).
    Event<const SDL_Event&>* feed = nullptr;
    bool pollEvents = false;
    // Pixels of the screen when an event names no window (headless runs).
    glm::ivec2 screenSize{1920, 1080};
  };

  InputSystem() : InputSystem(Options{}) {}
  explicit InputSystem(const Options& options);
  ~InputSystem() override;

  // The system of the scene being built or played; null when there is none.
  static InputSystem* Current() { return s_Current; }

  void QueueEvent(const SDL_Event& e);
  void OnInput() override;
  // Applies one event at once.
  void ProcessEvent(const SDL_Event& e);

  Keyboard& GetKeyboard() const { return *m_Keyboard; }
  Mouse& GetMouse() const { return *m_Mouse; }
  Touchscreen& GetTouchscreen() const { return *m_Touchscreen; }
  // The gamepad used (or plugged in) last; null when none is connected.
  Gamepad* CurrentGamepad() const { return m_CurrentGamepad; }
  const std::vector<InputDevice*>& Devices() const { return m_Devices; }
  // The primary mouse button or any finger is down (a held pointer, whichever kind).
  bool AnyPointerPressed() const;
  InputDevice* FindDevice(int id) const;

  glm::ivec2 ScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(glm::ivec2 size) { m_ScreenSize = size; }

  Event<InputDevice&, InputDeviceChange>& OnDeviceChange() { return m_OnDeviceChange; }
  // Raised when a control of a device is actuated, before the new state is applied, so a
  // listener (PlayerInput) can switch control schemes and the same press still counts.
  Event<InputDevice&>& OnDeviceActivity() { return m_OnDeviceActivity; }
  Event<const PointerInput&>& OnPointer() { return m_OnPointer; }
  // Around the events of each frame's input stage.
  Event<>& OnBeforeUpdate() { return m_OnBeforeUpdate; }
  Event<>& OnAfterUpdate() { return m_OnAfterUpdate; }

  // Every enabled map reads its bindings again (after a device or scheme change).
  void ResolveAll();

 private:
  friend class InputActionMap;
  void Register(InputActionMap& map);
  void Unregister(InputActionMap& map);
  // Actions reading `changed` (all actions when null) fire what changed.
  void EvaluateAll(const InputDevice* changed = nullptr);

  void AddGamepad(int deviceIndex);
  void AddJoystick(int deviceIndex);
  void AddDevice(std::unique_ptr<InputDevice> device);
  void RemoveDevice(InputDevice& device);
  Gamepad* FindGamepad(SDL_JoystickID id) const;
  Joystick* FindJoystick(SDL_JoystickID id) const;
  void Activity(InputDevice& device) { m_OnDeviceActivity.Raise(device); }
  // Screen pixels (origin bottom left) of a point given in window coordinates.
  glm::vec2 WindowToScreen(uint32_t windowId, float x, float y, bool normalized) const;
  void Pointer(PointerInput::Kind kind, int id, int button, glm::vec2 position, glm::vec2 delta, InputDevice& device);

  static inline InputSystem* s_Current = nullptr;

  Options m_Options;
  glm::ivec2 m_ScreenSize;
  bool m_ControllersAvailable = false;
  std::vector<std::unique_ptr<InputDevice>> m_Owned;
  std::vector<InputDevice*> m_Devices;
  Keyboard* m_Keyboard = nullptr;
  Mouse* m_Mouse = nullptr;
  Touchscreen* m_Touchscreen = nullptr;
  Gamepad* m_CurrentGamepad = nullptr;

  std::vector<SDL_Event> m_Queue;
  ScopedConnection m_Feed;
  std::vector<InputActionMap*> m_Maps;
  int m_Iterating = 0;
  bool m_MapsDirty = false;

  Event<InputDevice&, InputDeviceChange> m_OnDeviceChange;
  Event<InputDevice&> m_OnDeviceActivity;
  Event<const PointerInput&> m_OnPointer;
  Event<> m_OnBeforeUpdate;
  Event<> m_OnAfterUpdate;
};

}  // namespace Engine
