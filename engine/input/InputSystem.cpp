/*
 * Turns SDL events into device state and tells action maps and pointer listeners what changed.
 * Events wait in a queue, or are polled, until OnInput hands them to ProcessEvent, which writes
 * the controls of one device, evaluates the maps and, for mouse and touch, raises the pointer
 * event last. Devices are owned in m_Owned and listed in m_Devices; maps are borrowed and add or
 * remove themselves. Callbacks may change the map list while it is being walked, so m_Iterating
 * guards it and OnInput drops the emptied slots.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace Engine {
namespace {

// The game controller flag also starts SDL's joystick subsystem. Start and quit use the same mask
// because SDL counts references per subsystem.
constexpr Uint32 SUBSYSTEMS = SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;

// The sign is dropped so a push left or down counts too; raw 16384 of 32767 is the first value to
// reach 0.5.
bool Beyond(float v) { return std::fabs(v) >= InputSystem::ACTIVITY_THRESHOLD; }

}  // namespace

InputSystem::InputSystem(const Options& options) : m_Options(options), m_ScreenSize(options.screenSize) {
  m_Queue.reserve(256);
  m_Maps.reserve(32);
  // Pads must keep working when no window has focus (headless runs have no window at all).
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  m_ControllersAvailable = SDL_InitSubSystem(SUBSYSTEMS) == 0;
  if (!m_ControllersAvailable) Log::Warning("Input", "game controllers are unavailable: {}", SDL_GetError());

  // The raw pointer is taken before the move, since AddDevice takes over ownership. Nothing here
  // removes these three devices before the destructor, so their pointers are used without a null
  // check.
  auto keyboard = std::make_unique<Keyboard>();
  m_Keyboard = keyboard.get();
  AddDevice(std::move(keyboard));
  auto mouse = std::make_unique<Mouse>();
  m_Mouse = mouse.get();
  AddDevice(std::move(mouse));
  auto touch = std::make_unique<Touchscreen>();
  m_Touchscreen = touch.get();
  AddDevice(std::move(touch));
  if (m_ControllersAvailable) {
    // Pads already plugged in also announce themselves by events; those are skipped then.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_IsGameController(i)) AddGamepad(i);
      else AddJoystick(i);
    }
  }
  if (options.feed) m_Feed = options.feed->Subscribe([this](const SDL_Event& e) { QueueEvent(e); });
  s_Current = this;
}

InputSystem::~InputSystem() {
  // Maps are not owned and may live on, so their links to the system and its controls are cut
  // before the devices are destroyed.
  for (InputActionMap* map : m_Maps) {
    if (!map) continue;
    map->m_System = nullptr;
    for (const auto& a : map->Actions()) a->ClearSources();
  }
  m_Maps.clear();
  m_Devices.clear();
  // Devices go before SDL quits, because their destructors may still close SDL handles, as
  // Joystick's does.
  m_Owned.clear();
  if (m_ControllersAvailable) SDL_QuitSubSystem(SUBSYSTEMS);
  if (s_Current == this) s_Current = nullptr;
}

InputDevice* InputSystem::FindDevice(int id) const {
  for (InputDevice* d : m_Devices)
    if (d->Id() == id) return d;
  return nullptr;
}

bool InputSystem::AnyPointerPressed() const {
  return m_Mouse->LeftButton().IsPressed() || m_Touchscreen->ActiveCount() > 0;
}

Gamepad* InputSystem::FindGamepad(SDL_JoystickID id) const {
  for (InputDevice* d : m_Devices)
    if (auto* g = dynamic_cast<Gamepad*>(d); g && g->InstanceId() == id) return g;
  return nullptr;
}

Joystick* InputSystem::FindJoystick(SDL_JoystickID id) const {
  for (InputDevice* d : m_Devices)
    if (auto* j = dynamic_cast<Joystick*>(d); j && j->InstanceId() == id) return j;
  return nullptr;
}

void InputSystem::QueueEvent(const SDL_Event& e) { m_Queue.push_back(e); }

void InputSystem::OnInput() {
  s_Current = this;
  // Motion is per frame: last frame's mouse delta and scroll end here.
  if (m_Mouse->Delta().ReadVector2() != glm::vec2(0) || m_Mouse->Scroll().ReadVector2() != glm::vec2(0)) {
    // Actions see the return to zero before new motion arrives, and ProcessEvent then sums this
    // frame's events from there: moves of 3 and 4 give a delta of 7.
    m_Mouse->Delta().Write(glm::vec2(0));
    m_Mouse->Scroll().Write(glm::vec2(0));
    EvaluateAll(m_Mouse);
  }
  m_OnBeforeUpdate.Raise();
  // Actions enabled since the last update read the state they start in.
  ++m_Iterating;
  for (size_t i = 0; i < m_Maps.size(); ++i)
    if (m_Maps[i]) m_Maps[i]->RunInitialChecks();
  --m_Iterating;

  for (size_t i = 0; i < m_Queue.size(); ++i) ProcessEvent(m_Queue[i]);
  m_Queue.clear();
  if (m_Options.pollEvents) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) ProcessEvent(e);
  }
  m_OnAfterUpdate.Raise();
  // Slots emptied during a loop are removed only once no loop is running, as removal shifts the
  // later indices.
  if (m_Iterating == 0 && m_MapsDirty) {
    std::erase(m_Maps, nullptr);
    m_MapsDirty = false;
  }
}

// Cases that `break` leave the time stamp and evaluation to the end of the function. Mouse moves,
// clicks and touches do both themselves, because the pointer event must follow the actions;
// hot-plug returns early, since adding or removing a device evaluates everything.
void InputSystem::ProcessEvent(const SDL_Event& e) {
  const double now = Time::Realtime();
  bool changed = false;
  InputDevice* device = nullptr;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const bool down = e.type == SDL_KEYDOWN;
      // Activity is raised only for a key that has a control and was up, and before SetKey, so
      // listeners run ahead of the press.
      if (down && m_Keyboard->Key(e.key.keysym.scancode) && !m_Keyboard->IsPressed(e.key.keysym.scancode))
        Activity(*m_Keyboard);
      changed = m_Keyboard->SetKey(e.key.keysym.scancode, down);
      device = m_Keyboard;
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // the touch itself is handled
      const glm::vec2 p = WindowToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
      // Pointer listeners get the change in screen position, while the Delta control sums SDL's
      // relative motion, whose y grows downward and is negated.
      const glm::vec2 delta = p - m_Mouse->Position().ReadVector2();
      m_Mouse->Position().Write(p);
      m_Mouse->Delta().Write(m_Mouse->Delta().ReadVector2() + glm::vec2(e.motion.xrel, -e.motion.yrel));
      m_Mouse->MarkUpdated(now);
      EvaluateAll(m_Mouse);
      Pointer(PointerInput::Kind::Move, MOUSE_POINTER_ID, 0, p, delta, *m_Mouse);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      InputControl* button = m_Mouse->Button(e.button.button);
      if (!button) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = WindowToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
      if (down && !button->IsPressed()) Activity(*m_Mouse);
      m_Mouse->Position().Write(p);
      button->Write(down ? 1.0f : 0.0f);
      m_Mouse->MarkUpdated(now);
      EvaluateAll(m_Mouse);
      // SDL numbers left 1, middle 2 and right 3; pointer listeners expect 0, 2 and 1.
      const int index = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Pointer(down ? PointerInput::Kind::Down : PointerInput::Kind::Up, MOUSE_POINTER_ID, index, p, glm::vec2(0), *m_Mouse);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      m_Mouse->Scroll().Write(m_Mouse->Scroll().ReadVector2() + glm::vec2(e.wheel.preciseX, e.wheel.preciseY));
      changed = true;
      device = m_Mouse;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse itself is handled
      const glm::vec2 p = WindowToScreen(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true);
      int slot = m_Touchscreen->SlotOf(e.tfinger.fingerId);
      // The old position is read before the touch is updated. A finger without a slot yet starts
      // from `p`, so its delta is zero.
      const glm::vec2 before = slot >= 0 ? m_Touchscreen->GetTouch(slot).position : p;
      PointerInput::Kind kind = PointerInput::Kind::Move;
      if (e.type == SDL_FINGERDOWN) {
        Activity(*m_Touchscreen);
        slot = m_Touchscreen->Down(e.tfinger.fingerId, p);
        kind = PointerInput::Kind::Down;
      } else if (e.type == SDL_FINGERMOTION) {
        slot = m_Touchscreen->Move(e.tfinger.fingerId, p);
      } else {
        slot = m_Touchscreen->Up(e.tfinger.fingerId, p);
        kind = PointerInput::Kind::Up;
      }
      if (slot < 0) return;
      m_Touchscreen->MarkUpdated(now);
      EvaluateAll(m_Touchscreen);
      Pointer(kind, slot, 0, p, p - before, *m_Touchscreen);
      return;
    }
    // For an added device `which` is a device index; for a removed one it is the instance id.
    case SDL_CONTROLLERDEVICEADDED: AddGamepad(e.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Gamepad* g = FindGamepad(e.cdevice.which)) RemoveDevice(*g);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Gamepad* g = FindGamepad(e.cbutton.which);
      if (!g) return;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (down) Activity(*g);
      changed = g->SetButton(static_cast<SDL_GameControllerButton>(e.cbutton.button), down);
      device = m_CurrentGamepad = g;
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Gamepad* g = FindGamepad(e.caxis.which);
      if (!g) return;
      if (Beyond(e.caxis.value / 32767.0f)) Activity(*g);
      changed = g->SetAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
      device = m_CurrentGamepad = g;
      break;
    }
    case SDL_JOYDEVICEADDED:
      // SDL sends joystick events for game controllers too. They are left to the controller cases;
      // the later joystick cases find no Joystick for them, so `device` stays null.
      if (!SDL_IsGameController(e.jdevice.which)) AddJoystick(e.jdevice.which);
      return;
    case SDL_JOYDEVICEREMOVED:
      if (Joystick* j = FindJoystick(e.jdevice.which)) RemoveDevice(*j);
      return;
    case SDL_JOYAXISMOTION:
      if (Joystick* j = FindJoystick(e.jaxis.which)) {
        if (Beyond(e.jaxis.value / 32767.0f)) Activity(*j);
        changed = j->SetAxis(e.jaxis.axis, e.jaxis.value);
        device = j;
      }
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      if (Joystick* j = FindJoystick(e.jbutton.which)) {
        if (e.type == SDL_JOYBUTTONDOWN) Activity(*j);
        changed = j->SetButton(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
        device = j;
      }
      break;
    case SDL_JOYHATMOTION:
      if (Joystick* j = FindJoystick(e.jhat.which)) {
        if (e.jhat.value != SDL_HAT_CENTERED) Activity(*j);
        changed = j->SetHat(e.jhat.hat, e.jhat.value);
        device = j;
      }
      break;
    default: return;
  }
  if (!changed || !device) return;
  device->MarkUpdated(now);
  EvaluateAll(device);
}

void InputSystem::AddGamepad(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // Pads present at start are announced again by an event; the instance id shows they are already
  // open. A negative id means the index is not valid.
  if (id < 0 || FindGamepad(id)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning("Input", "cannot open game controller {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(controller);
  auto pad = std::make_unique<Gamepad>(controller, id, name ? name : "Gamepad");
  // Buttons already held are read before AddDevice evaluates the actions, which then see the true
  // state.
  pad->ReadState();
  Log::Info("Input", "gamepad '{}' connected", pad->Product());
  m_CurrentGamepad = pad.get();
  AddDevice(std::move(pad));
}

void InputSystem::AddJoystick(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || FindJoystick(id) || FindGamepad(id)) return;
  SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
  if (!joystick) {
    Log::Warning("Input", "cannot open joystick {}: {}", deviceIndex, SDL_GetError());
    return;
  }
  const char* name = SDL_JoystickName(joystick);
  auto stick = std::make_unique<Joystick>(joystick, id, name ? name : "Joystick");
  stick->ReadState();
  Log::Info("Input", "joystick '{}' connected", stick->Product());
  AddDevice(std::move(stick));
}

// The device is listed before listeners hear of it, and maps resolve their bindings before they
// are evaluated, so actions can pick up its controls at once.
void InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
  InputDevice& d = *device;
  m_Owned.push_back(std::move(device));
  m_Devices.push_back(&d);
  m_OnDeviceChange.Raise(d, InputDeviceChange::Added);
  ResolveAll();
  EvaluateAll();
}

void InputSystem::RemoveDevice(InputDevice& device) {
  Log::Info("Input", "{} '{}' disconnected", device.Layout() == "Gamepad" ? "gamepad" : "joystick", device.Product());
  std::erase(m_Devices, &device);
  if (m_CurrentGamepad == &device) {
    m_CurrentGamepad = nullptr;
    // There is no early exit, so the pad added last wins: with pads 1, 2 and 3, losing 3 while it
    // is current selects 2. Without pads the pointer stays null.
    for (InputDevice* d : m_Devices)
      if (auto* g = dynamic_cast<Gamepad*>(d)) m_CurrentGamepad = g;
  }
  // Listeners and actions let go of the device while it still exists; it goes last.
  m_OnDeviceChange.Raise(device, InputDeviceChange::Removed);
  ResolveAll();
  EvaluateAll();
  // This destroys the device; `device` must not be used afterwards.
  auto it = std::find_if(m_Owned.begin(), m_Owned.end(), [&](const auto& p) { return p.get() == &device; });
  if (it != m_Owned.end()) m_Owned.erase(it);
}

void InputSystem::Register(InputActionMap& map) {
  if (std::find(m_Maps.begin(), m_Maps.end(), &map) == m_Maps.end()) m_Maps.push_back(&map);
}

void InputSystem::Unregister(InputActionMap& map) {
  auto it = std::find(m_Maps.begin(), m_Maps.end(), &map);
  if (it == m_Maps.end()) return;
  // Erasing during a loop would shift the rest: if map 1 of 0..2 left, map 2 would move to index 1
  // and be skipped. An empty slot keeps the indices.
  if (m_Iterating > 0) {
    *it = nullptr;
    m_MapsDirty = true;
  } else {
    m_Maps.erase(it);
  }
}

void InputSystem::ResolveAll() {
  for (InputActionMap* map : m_Maps)
    if (map) map->Resolve();
}

void InputSystem::EvaluateAll(const InputDevice* changed) {
  // A counter and not a flag, because a callback may cause another evaluation inside this one.
  ++m_Iterating;
  // Maps enabled by a callback join in at the next change.
  const size_t count = m_Maps.size();
  for (size_t i = 0; i < count; ++i)
    if (m_Maps[i]) m_Maps[i]->Evaluate(changed);
  --m_Iterating;
}

// Flips y to a bottom-left origin and scales window units to pixels. In an 800x600 window with
// 1600x1200 pixels, (100, 50) becomes (200, 1100). Without a known window the configured size is
// used unscaled: at 1920x1080, (100, 80) becomes (100, 1000).
glm::vec2 InputSystem::WindowToScreen(uint32_t windowId, float x, float y, bool normalized) const {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) {
    const glm::vec2 size(m_ScreenSize);
    if (normalized) return {x * size.x, (1 - y) * size.y};
    return {x, size.y - y};
  }
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowSizeInPixels(window, &pw, &ph);
  if (normalized) return {x * pw, (1 - y) * ph};
  // A zero size would divide by zero, so the scale falls back to 1.
  const float sx = w > 0 ? static_cast<float>(pw) / w : 1.0f;
  const float sy = h > 0 ? static_cast<float>(ph) / h : 1.0f;
  return {x * sx, (h - y) * sy};
}

void InputSystem::Pointer(PointerInput::Kind kind, int id, int button, glm::vec2 position, glm::vec2 delta,
                          InputDevice& device) {
  PointerInput p;
  p.kind = kind;
  p.pointerId = id;
  p.button = button;
  p.position = position;
  p.delta = delta;
  p.device = &device;
  m_OnPointer.Raise(p);
}

}  // namespace Engine
