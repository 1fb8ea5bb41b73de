#pragma once
// An action of a map: what the game asks for ("Dash", "Movement"), fed by the controls its
// bindings name. Each change of a bound control re-reads the action at once, so callbacks
// come in the order of the platform events:
//   Value        started, then performed, when it leaves zero; performed on every change;
//                canceled when it is back at zero. The most actuated binding drives it.
//   Button       started when it leaves zero, performed once when it crosses the press
//                point (0.5), canceled when it is back at zero.
//   PassThrough  performed on every change, zero included.
// Disabling an action that is in progress cancels it.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"

namespace Engine {

class InputActionMap;
class InputDevice;

enum class InputActionType : uint8_t { Value, Button, PassThrough };
enum class InputActionPhase : uint8_t { Disabled, Waiting, Started, Performed, Canceled };

const char* ToString(InputActionPhase phase);

class InputAction {
 public:
  class CallbackContext {
   public:
    InputAction& Action() const { return *m_Action; }
    InputActionPhase Phase() const { return m_Phase; }
    bool Started() const { return m_Phase == InputActionPhase::Started; }
    bool Performed() const { return m_Phase == InputActionPhase::Performed; }
    bool Canceled() const { return m_Phase == InputActionPhase::Canceled; }
    // The control that drove the action (null when it was canceled by a disable).
    InputControl* Control() const { return m_Control; }
    // Real time of the change, seconds.
    double Time() const { return m_Time; }
    template <class T>
    T ReadValue() const {
      if constexpr (std::is_same_v<T, glm::vec2>) return m_Value;
      else return static_cast<T>(m_Value.x);
    }
    bool ReadValueAsButton() const;

   private:
    friend class InputAction;
    InputAction* m_Action = nullptr;
    InputActionPhase m_Phase = InputActionPhase::Waiting;
    InputControl* m_Control = nullptr;
    glm::vec2 m_Value{0};
    double m_Time = 0;
  };
  using CallbackEvent = Event<const CallbackContext&>;

  InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type);
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& Name() const { return m_Name; }
  const std::string& Id() const { return m_Id; }
  InputActionType Type() const { return m_Type; }
  InputActionMap& ActionMap() const { return *m_Map; }
  const std::string& ExpectedControlType() const { return m_ExpectedControlType; }
  const std::string& Processors() const { return m_Processors; }
  const std::string& Interactions() const { return m_Interactions; }
  bool InitialStateCheck() const { return m_InitialStateCheck; }
  // True when the action reads a 2D vector rather than a float.
  bool IsVector() const { return m_IsVector; }

  CallbackEvent& OnStarted() { return m_OnStarted; }
  CallbackEvent& OnPerformed() { return m_OnPerformed; }
  CallbackEvent& OnCanceled() { return m_OnCanceled; }

  bool Enabled() const { return m_Enabled; }
  void Enable();
  void Disable();
  InputActionPhase Phase() const { return m_Phase; }

  template <class T>
  T ReadValue() const {
    if constexpr (std::is_same_v<T, glm::vec2>) return m_Value;
    else return static_cast<T>(m_Value.x);
  }
  bool IsPressed() const { return m_Pressed; }
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  bool WasPerformedThisFrame() const;
  InputControl* ActiveControl() const { return m_ActiveControl; }
  // The controls the action listens to now, after the binding mask and device filters.
  void GetControls(std::vector<InputControl*>& out) const;

 private:
  friend class InputActionMap;
  friend class InputActionAsset;
  friend class InputSystem;

  struct Part {
    int part;
    InputControl* control;
    const InputProcessorList* processors;
  };
  struct Source {
    const InputBinding* binding = nullptr;  // the single binding, or the composite
    InputControl* control = nullptr;        // single bindings
    std::vector<Part> parts;                // composites
    bool waitForRelease = false;            // held when bound and this action checks no initial state
    glm::vec2 last{0};                      // pass-through: the value it had at the last evaluation
  };

  // Rebuilds the sources from the map's bindings and the devices in use; then the action
  // reads its controls again on the next Evaluate.
  void Resolve(const std::vector<InputDevice*>& devices);
  void ClearSources() {
    m_Sources.clear();
    m_BoundDevices.clear();
  }
  glm::vec2 ReadSource(const Source& s, InputControl*& driver) const;
  // Re-reads the controls and fires what changed; with `changed`, only if the action reads
  // that device. False once a callback destroyed the action.
  bool Evaluate(const InputDevice* changed = nullptr);
  bool Fire(CallbackEvent& event, InputActionPhase phase);
  void SetEnabledFlag(bool enabled);

  InputActionMap* m_Map;
  std::string m_Name;
  std::string m_Id;
  InputActionType m_Type;
  std::string m_ExpectedControlType;
  std::string m_Processors;
  std::string m_Interactions;
  InputProcessorList m_ParsedProcessors;
  bool m_InitialStateCheck = false;
  bool m_IsVector = false;

  CallbackEvent m_OnStarted;
  CallbackEvent m_OnPerformed;
  CallbackEvent m_OnCanceled;

  std::vector<Source> m_Sources;
  std::vector<const InputDevice*> m_BoundDevices;  // the devices of the sources' controls
  std::weak_ptr<char> m_Alive;  // expires with the asset
  bool m_Enabled = false;
  bool m_PendingInitialCheck = false;
  InputActionPhase m_Phase = InputActionPhase::Disabled;
  glm::vec2 m_Value{0};
  bool m_Pressed = false;  // crossed the press point and not yet back under the release point
  bool m_ButtonPerformed = false;
  int m_ActiveSource = -1;
  InputControl* m_ActiveControl = nullptr;
  long m_PressedFrame = -1;
  long m_ReleasedFrame = -1;
  long m_PerformedFrame = -1;
};

}  // namespace Engine
