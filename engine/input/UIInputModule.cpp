/*
 * Translates input system events into calls on a UI event system. Presses and releases are passed
 * on as they arrive, while moves wait in m_Moves until FlushMove sends them. After each input
 * update the remaining moves are flushed and navigation is polled; Submit and Cancel arrive
 * through action callbacks. The subscriptions live from OnEnable to OnDisable.
 */
#include "engine/input/UIInputModule.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

// Looked up on each use, so an event system that is enabled, disabled or replaced later is picked
// up without reconnecting.
UI::EventSystem* UIInputModule::Target() const {
  if (auto* own = GetGameObject().GetComponent<UI::EventSystem>(); own && own->IsActiveAndEnabled()) return own;
  return UI::EventSystem::Current();
}

void UIInputModule::OnEnable() {
  InputSystem* input = GetScene().GetSystem<InputSystem>();
  if (!input) {
    Log::Warning("Input", "UIInputModule on '{}': the scene has no InputSystem", GetGameObject().Name());
    return;
  }
  // Created on the first enable that finds an input system and kept across disables. Actions()
  // dereferences it, so it must not be called earlier.
  if (!m_Actions) m_Actions = std::make_unique<DefaultInputActions>();
  auto ui = m_Actions->UI();
  ui.Enable();
  m_Connections.emplace_back(input->OnPointer().Subscribe([this](const PointerInput& p) { HandlePointer(p); }));
  m_Connections.emplace_back(input->OnAfterUpdate().Subscribe([this] {
    FlushMoves();
    HandleNavigation();
  }));
  m_Connections.emplace_back(ui.Submit().OnPerformed().Subscribe([this](const InputAction::CallbackContext&) {
    if (UI::EventSystem* es = Target()) es->Submit();
  }));
  m_Connections.emplace_back(ui.Cancel().OnPerformed().Subscribe([this](const InputAction::CallbackContext&) {
    if (UI::EventSystem* es = Target()) es->Cancel();
  }));
  m_LastDirection = UI::MoveDirection::None;
}

void UIInputModule::OnDisable() {
  m_Connections.clear();
  // Pending moves are dropped, so a stale position is not routed after the next enable.
  for (PendingMove& m : m_Moves) m.pending = false;
  if (m_Actions) m_Actions->UI().Disable();
  // Presses in progress end without clicks.
  if (UI::EventSystem* es = Target()) {
    for (int id = 0; id < UI::EventSystem::MAX_POINTERS; ++id) es->PointerCancel(id);
    for (int id : {UI::PointerEventData::MOUSE_LEFT, UI::PointerEventData::MOUSE_RIGHT, UI::PointerEventData::MOUSE_MIDDLE})
      es->PointerCancel(id);
  }
}

void UIInputModule::Move(int pointerId, glm::vec2 position) {
  // Shifts ids to start at zero: -3 becomes slot 0, -1 slot 2 and finger 0 slot 3. Finger 15 fills
  // the last slot, 18; ids outside the range are ignored.
  const int slot = pointerId + 3;
  if (slot < 0 || slot >= MOVE_SLOTS) return;
  m_Moves[slot] = {position, true};
}

void UIInputModule::FlushMove(UI::EventSystem& es, int pointerId) {
  const int slot = pointerId + 3;
  if (slot < 0 || slot >= MOVE_SLOTS || !m_Moves[slot].pending) return;
  // Cleared before routing, so a move recorded by a handler during the call stays pending.
  m_Moves[slot].pending = false;
  es.PointerMove(pointerId, m_Moves[slot].position);
}

void UIInputModule::FlushMoves() {
  UI::EventSystem* es = Target();
  if (!es) return;
  for (int slot = 0; slot < MOVE_SLOTS; ++slot) FlushMove(*es, slot - 3);
}

void UIInputModule::HandlePointer(const PointerInput& p) {
  UI::EventSystem* es = Target();
  if (!es) return;
  const bool mouse = p.pointerId == InputSystem::MOUSE_POINTER_ID;
  // Button 0 maps to -1, button 1 to -2 and button 2 to -3.
  const int id = mouse ? UI::PointerEventData::MOUSE_LEFT - p.button : p.pointerId;
  switch (p.kind) {
    case PointerInput::Kind::Down:
      // The waiting move goes first, so the event system sees the pointer arrive before it is
      // pressed.
      FlushMove(*es, id);
      es->PointerDown(id, p.position);
      break;
    case PointerInput::Kind::Up:
      FlushMove(*es, id);
      es->PointerUp(id, p.position);
      break;
    case PointerInput::Kind::Move:
      if (!mouse) {
        Move(id, p.position);
        break;
      }
      // The left pointer hovers; the other buttons move only while held.
      Move(UI::PointerEventData::MOUSE_LEFT, p.position);
      if (InputSystem* input = InputSystem::Current()) {
        const Mouse& m = input->GetMouse();
        if (m.RightButton().IsPressed()) Move(UI::PointerEventData::MOUSE_RIGHT, p.position);
        if (m.MiddleButton().IsPressed()) Move(UI::PointerEventData::MOUSE_MIDDLE, p.position);
      }
      break;
  }
}

// Turns the Navigate vector into single steps with a repeat. With the default timings, a direction
// held from time 10.0 moves at 10.0, 10.5, 10.6 and so on. Changing direction counts as a new
// push, moving at once and restarting the long delay.
void UIInputModule::HandleNavigation() {
  if (!m_Actions) return;
  const glm::vec2 v = m_Actions->UI().Navigate().ReadValue<glm::vec2>();
  UI::MoveDirection direction = UI::MoveDirection::None;
  // The deadzone is tested per axis and must stay above 0, or a centred stick would read as Down.
  // The larger axis wins and ties go to vertical: (0.7, -0.65) is Right, (0.7, 0.7) is Up.
  if (std::fabs(v.x) >= m_MoveDeadzone || std::fabs(v.y) >= m_MoveDeadzone) {
    if (std::fabs(v.x) > std::fabs(v.y)) direction = v.x > 0 ? UI::MoveDirection::Right : UI::MoveDirection::Left;
    else direction = v.y > 0 ? UI::MoveDirection::Up : UI::MoveDirection::Down;
  }
  const double now = Time::Realtime();
  if (direction == UI::MoveDirection::None) {
    m_LastDirection = direction;
    return;
  }
  if (direction != m_LastDirection) {
    m_NextMoveTime = now + m_MoveRepeatDelay;
  } else if (now + Time::EPSILON >= m_NextMoveTime) {
    // Counted from now, not from the missed due time, so a long frame does not cause a burst of
    // steps.
    m_NextMoveTime = now + m_MoveRepeatRate;
  } else {
    return;
  }
  m_LastDirection = direction;
  if (UI::EventSystem* es = Target()) es->Navigate(direction);
}

}  // namespace Engine
