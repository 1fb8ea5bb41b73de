/*
 * Turns the state of bound controls into an action's value, phase and started, performed and
 * canceled callbacks. Resolve matches the map's bindings against the devices and builds a list of
 * sources; Evaluate reads them through ReadSource, picks one to drive the action, updates the
 * press state and raises events through Fire. Sources point into the map's binding list, so
 * Resolve has to run again if that list changes. A callback may disable or destroy the action,
 * which is why Fire and Evaluate return false once it is gone and callers must then stop touching
 * it.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"

namespace Engine {
namespace {

// With a press point of 0.5 this is 0.375: a trigger pressed at 0.5 stays pressed at 0.4 and is
// released at 0.37.
constexpr float RELEASE_POINT = InputControl::PRESS_POINT * 0.75f;

}  // namespace

const char* ToString(InputActionPhase phase) {
  switch (phase) {
    case InputActionPhase::Disabled: return "Disabled";
    case InputActionPhase::Waiting: return "Waiting";
    case InputActionPhase::Started: return "Started";
    case InputActionPhase::Performed: return "Performed";
    case InputActionPhase::Canceled: return "Canceled";
  }
  return "?";
}

// Tests the press point alone, without the lower release point, so after 0.6 then 0.4 this is
// false while IsPressed is still true.
bool InputAction::CallbackContext::ReadValueAsButton() const {
  return (m_Action && m_Action->IsVector() ? glm::length(m_Value) : std::fabs(m_Value.x)) >= InputControl::PRESS_POINT;
}

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type)
    : m_Map(&map), m_Name(std::move(name)), m_Id(std::move(id)), m_Type(type) {}

void InputAction::Enable() { m_Map->EnableAction(*this); }
void InputAction::Disable() { m_Map->DisableAction(*this); }

// Compares frame stamps left by Evaluate, so a press and a release within one frame both report
// true for that frame.
bool InputAction::WasPressedThisFrame() const { return m_PressedFrame == Time::FrameCount(); }
bool InputAction::WasReleasedThisFrame() const { return m_ReleasedFrame == Time::FrameCount(); }
bool InputAction::WasPerformedThisFrame() const { return m_PerformedFrame == Time::FrameCount(); }

void InputAction::GetControls(std::vector<InputControl*>& out) const {
  for (const Source& s : m_Sources) {
    if (s.control) out.push_back(s.control);
    for (const Part& p : s.parts) out.push_back(p.control);
  }
}

void InputAction::Resolve(const std::vector<InputDevice*>& devices) {
  // Controls bound before keep their state; a control newly bound while held is ignored
  // until released, unless the action checks the initial state.
  std::vector<InputControl*> before;
  if (!m_InitialStateCheck) GetControls(before);
  auto wasBound = [&](InputControl* c) { return std::find(before.begin(), before.end(), c) != before.end(); };
  // Looks at the control itself, so a key already down when the action is bound counts as held; a
  // control that was bound before is exempt.
  auto held = [&](InputControl* c) { return !m_InitialStateCheck && c->Magnitude() > 0 && !wasBound(c); };

  // The old controls must be collected before this, and the old active index means nothing in the
  // new list.
  ClearSources();
  m_ActiveSource = -1;
  const InputBinding* mask = nullptr;
  const auto& maskOption = m_Map->Asset().BindingMask();
  if (maskOption) mask = &*maskOption;

  std::vector<InputControl*> found;
  const std::vector<InputBinding>& bindings = m_Map->Bindings();
  for (size_t i = 0; i < bindings.size(); ++i) {
    const InputBinding& b = bindings[i];
    // Parts are taken up by the composite they follow, so they are skipped when the outer loop
    // reaches them.
    if (b.isPartOfComposite || !ControlPath::EqualsIgnoreCase(b.action, m_Name)) continue;
    if (b.isComposite) {
      Source s;
      s.binding = &b;
      for (size_t j = i + 1; j < bindings.size() && bindings[j].isPartOfComposite; ++j) {
        const InputBinding& part = bindings[j];
        // The mask is tested on each part and not on the composite, so a composite can keep just
        // the parts that match.
        if (mask && !part.MatchesMask(*mask)) continue;
        found.clear();
        for (InputDevice* d : devices) d->FindControls(part.parsedPath, found);
        for (InputControl* c : found) {
          s.parts.push_back({part.part, c, &part.parsedProcessors});
          s.waitForRelease = s.waitForRelease || held(c);
        }
      }
      if (!s.parts.empty()) m_Sources.push_back(std::move(s));
      continue;
    }
    if (mask && !b.MatchesMask(*mask)) continue;
    found.clear();
    for (InputDevice* d : devices) d->FindControls(b.parsedPath, found);
    for (InputControl* c : found) {
      Source s;
      s.binding = &b;
      s.control = c;
      s.waitForRelease = held(c);
      m_Sources.push_back(std::move(s));
    }
  }
  std::vector<InputControl*> controls;
  GetControls(controls);
  for (InputControl* c : controls)
    if (std::find(m_BoundDevices.begin(), m_BoundDevices.end(), &c->Device()) == m_BoundDevices.end())
      m_BoundDevices.push_back(&c->Device());
}

glm::vec2 InputAction::ReadSource(const Source& s, InputControl*& driver) const {
  glm::vec2 raw(0);
  if (s.control) {
    driver = s.control;
    // A scalar action bound to a Vector2 control takes the control's single float reading and
    // leaves y at zero.
    raw = m_IsVector || s.control->Kind() != ControlKind::Vector2 ? s.control->ReadVector2()
                                                                   : glm::vec2(s.control->ReadFloat(), 0);
  } else {
    float parts[4] = {0, 0, 0, 0};
    driver = nullptr;
    const bool analog = s.binding->compositeMode == 2;
    for (const Part& p : s.parts) {
      float v = analog ? std::max(p.control->ReadFloat(), 0.0f) : (p.control->IsPressed() ? 1.0f : 0.0f);
      if (!p.processors->empty()) v = ApplyProcessors(*p.processors, {v, 0}, false).x;
      // The strongest control wins within a part, so two keys bound to up give 1, not 2.
      if (v > parts[p.part]) parts[p.part] = v;
      if (v > 0 && !driver) driver = p.control;
    }
    if (!driver && !s.parts.empty()) driver = s.parts.front().control;
    if (s.binding->composite == CompositeKind::Vector2D) {
      // Indices follow PartIndex: up, down, left, right. Up and right held give (1, 1), which mode
      // 0 scales to about (0.71, 0.71); opposite keys cancel to zero, which must not be divided.
      raw = {parts[3] - parts[2], parts[0] - parts[1]};
      const float len = glm::length(raw);
      if (s.binding->compositeMode == 0 && len > 0) raw /= len;
      if (!m_IsVector) raw = {len > 0 ? glm::length(raw) : 0.0f, 0};
    } else {
      raw = {parts[1] - parts[0], 0};
    }
  }
  // Binding processors run before the action's own, so the action's work on the binding's result.
  raw = ApplyProcessors(s.binding->parsedProcessors, raw, m_IsVector);
  return ApplyProcessors(m_ParsedProcessors, raw, m_IsVector);
}

bool InputAction::Fire(CallbackEvent& event, InputActionPhase phase) {
  m_Phase = phase;
  if (phase == InputActionPhase::Performed) m_PerformedFrame = Time::FrameCount();
  CallbackContext ctx;
  ctx.m_Action = this;
  ctx.m_Phase = phase;
  ctx.m_Control = m_ActiveControl;
  ctx.m_Value = m_Value;
  ctx.m_Time = Time::Realtime();
  // Copied to the stack because a callback may destroy this action, and its members cannot be read
  // after that.
  const std::weak_ptr<char> alive = m_Alive;
  event.Raise(ctx);
  return !alive.expired();
}

bool InputAction::Evaluate(const InputDevice* changed) {
  if (!m_Enabled) return true;
  if (changed && std::find(m_BoundDevices.begin(), m_BoundDevices.end(), changed) == m_BoundDevices.end()) return true;
  m_PendingInitialCheck = false;
  int best = -1;
  float bestMagnitude = 0;
  glm::vec2 bestValue(0);
  InputControl* bestControl = nullptr;
  for (int i = 0; i < static_cast<int>(m_Sources.size()); ++i) {
    Source& s = m_Sources[i];
    InputControl* driver = nullptr;
    const glm::vec2 v = ReadSource(s, driver);
    const float magnitude = m_IsVector ? glm::length(v) : std::fabs(v.x);
    if (s.waitForRelease) {
      // Measured after processors; until it reads zero the source takes no part in the evaluation.
      if (magnitude > 0) continue;
      s.waitForRelease = false;
    }
    if (m_Type == InputActionType::PassThrough) {
      // No contest between controls: the one that changed last is the value.
      if (v != s.last) {
        s.last = v;
        best = i;
        bestMagnitude = magnitude;
        bestValue = v;
        bestControl = driver;
      }
      continue;
    }
    // The control already driving keeps the action on a tie.
    if (magnitude > bestMagnitude || (magnitude > 0 && magnitude == bestMagnitude && i == m_ActiveSource)) {
      best = i;
      bestMagnitude = magnitude;
      bestValue = v;
      bestControl = driver;
    }
  }
  // No source changed, so the current value is kept; leaving zero here would look like a release.
  if (m_Type == InputActionType::PassThrough && best < 0) {
    bestValue = m_Value;
    bestMagnitude = m_IsVector ? glm::length(bestValue) : std::fabs(bestValue.x);
  }
  if (!m_IsVector) bestValue.y = 0;

  const glm::vec2 previous = m_Value;
  const int previousSource = m_ActiveSource;
  m_Value = bestValue;
  // With nothing actuated the last control stays recorded, so a canceled callback can still name
  // the control that was let go.
  if (best >= 0) {
    m_ActiveSource = best;
    m_ActiveControl = bestControl;
  }

  // Press tracking with a release point under the press point, so a trigger resting at
  // the threshold does not chatter.
  const bool wasPressed = m_Pressed;
  if (!m_Pressed && bestMagnitude >= InputControl::PRESS_POINT) m_Pressed = true;
  else if (m_Pressed && bestMagnitude < RELEASE_POINT) m_Pressed = false;
  if (m_Pressed && !wasPressed) m_PressedFrame = Time::FrameCount();
  if (!m_Pressed && wasPressed) m_ReleasedFrame = Time::FrameCount();

  const bool actuated = bestMagnitude > 0;
  const bool inProgress = m_Phase == InputActionPhase::Started || m_Phase == InputActionPhase::Performed;
  switch (m_Type) {
    case InputActionType::Value:
      if (actuated) {
        if (!inProgress) {
          if (!Fire(m_OnStarted, InputActionPhase::Started)) return false;
          // The started callback may have disabled the action, in which case performed must not
          // follow.
          if (!m_Enabled) return true;
          return Fire(m_OnPerformed, InputActionPhase::Performed);
        }
        // After Resolve the active index is -1, so an action still held performs again even with
        // the same value.
        if (m_Value != previous || best != previousSource) return Fire(m_OnPerformed, InputActionPhase::Performed);
      } else if (inProgress) {
        if (!Fire(m_OnCanceled, InputActionPhase::Canceled)) return false;
        if (m_Enabled) m_Phase = InputActionPhase::Waiting;
        m_ActiveSource = -1;
      }
      return true;
    case InputActionType::Button:
      if (actuated) {
        if (!inProgress) {
          m_ButtonPerformed = false;
          if (!Fire(m_OnStarted, InputActionPhase::Started)) return false;
          if (!m_Enabled) return true;
        }
        // A jump from 0 to 1 raises started and performed in this one call. Going 0.6, 0.3, 0.6
        // performs twice with no cancel between.
        if (m_Pressed && !m_ButtonPerformed) {
          m_ButtonPerformed = true;
          return Fire(m_OnPerformed, InputActionPhase::Performed);
        }
        if (!m_Pressed && m_ButtonPerformed) {
          // Back under the release point but not at rest: the next crossing performs again.
          m_ButtonPerformed = false;
          m_Phase = InputActionPhase::Started;
        }
      } else if (inProgress) {
        m_ButtonPerformed = false;
        if (!Fire(m_OnCanceled, InputActionPhase::Canceled)) return false;
        if (m_Enabled) m_Phase = InputActionPhase::Waiting;
        m_ActiveSource = -1;
      }
      return true;
    case InputActionType::PassThrough:
      if (best >= 0 && (m_Value != previous || best != previousSource)) return Fire(m_OnPerformed, InputActionPhase::Performed);
      return true;
  }
  return true;
}

// Raises no event itself. Dropping the sources means a later Resolve treats controls still held as
// newly bound.
void InputAction::SetEnabledFlag(bool enabled) {
  m_Enabled = enabled;
  if (enabled) {
    m_Phase = InputActionPhase::Waiting;
  } else {
    m_Phase = InputActionPhase::Disabled;
    m_Sources.clear();
    m_Value = glm::vec2(0);
    m_Pressed = m_ButtonPerformed = false;
    m_ActiveSource = -1;
    m_ActiveControl = nullptr;
  }
}

}  // namespace Engine
