/*
 * Turns raw pointer and navigation input into handler calls on UI objects. Each pointer has a slot
 * in a fixed table that remembers what it hovers, pressed and may drag. Moves, presses and
 * releases first raycast the canvases, then update hover, then handle the press or drag. Pointers
 * with negative ids keep their slot after a release so they can go on hovering; the others give it
 * up. Navigation, submit and cancel go to the selected object instead.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {
namespace {

GameObject* ParentOf(GameObject* o) {
  Transform* p = o->GetTransform().Parent();
  return p ? &p->GetGameObject() : nullptr;
}

// The nearest object that is `a` or one of its parents and also `b` or one of its parents.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  // Tries the parents of `a` from the nearest up, so the first match is the deepest shared one.
  // Null if either side is null or the trees are separate.
  for (GameObject* x = a; x; x = ParentOf(x))
    for (GameObject* y = b; y; y = ParentOf(y))
      if (x == y) return x;
  return nullptr;
}

}  // namespace

// The system enabled last is the current one; when it is disabled, the one enabled before it takes
// over.
EventSystem* EventSystem::Current() { return s_Systems.empty() ? nullptr : s_Systems.back(); }

void EventSystem::OnEnable() {
  // Erasing first avoids a double entry and moves a system enabled again to the end.
  std::erase(s_Systems, this);
  s_Systems.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(s_Systems, this);
  // Pointers held when the system goes away end without clicks.
  for (int i = 0; i < MAX_POINTERS; ++i)
    if (m_PointerUsed[i]) PointerCancel(m_Pointers[i].pointerId);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // Refuses a selection made from inside OnSelect or OnDeselect, which would otherwise nest and
  // leave the outer change half done.
  if (m_Selecting) {
    Log::Error("UI", "cannot select {} while a selection is being made", selected ? selected->Name() : "nothing");
    return;
  }
  GameObject* old = m_Selected.Get();
  if (old == selected) return;
  m_Selecting = true;
  BaseEventData data;
  ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Changed between the two calls: OnDeselect still sees the old selection, OnSelect already sees
  // the new one.
  m_Selected = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  m_Selecting = false;
}

PointerEventData* EventSystem::Find(int pointerId) {
  for (int i = 0; i < MAX_POINTERS; ++i)
    if (m_PointerUsed[i] && m_Pointers[i].pointerId == pointerId) return &m_Pointers[i];
  return nullptr;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
  return const_cast<EventSystem*>(this)->Find(pointerId);
}

// Returns the slot already held by this id, or claims a free one. Null when all are taken, so
// callers must check.
PointerEventData* EventSystem::Acquire(int pointerId) {
  if (PointerEventData* p = Find(pointerId)) return p;
  for (int i = 0; i < MAX_POINTERS; ++i) {
    if (m_PointerUsed[i]) continue;
    m_PointerUsed[i] = true;
    // A released slot keeps its old data, so it is reset here before a new pointer uses it.
    m_Pointers[i] = PointerEventData{};
    m_Pointers[i].pointerId = pointerId;
    return &m_Pointers[i];
  }
  Log::Warning("UI", "more than {} pointers at once: pointer {} ignored", MAX_POINTERS, pointerId);
  return nullptr;
}

void EventSystem::Release(PointerEventData& pointer) {
  // The slot number comes from the address, so `pointer` must be an element of m_Pointers and not
  // a copy.
  const auto i = &pointer - m_Pointers.data();
  m_PointerUsed[static_cast<size_t>(i)] = false;
}

// Goes through the canvases from last drawn to first, so the front of `hits` is the top-most
// graphic. Each is laid out just before its raycast, so the test uses current rectangles.
void EventSystem::RaycastAll(glm::vec2 position, std::vector<Graphic*>& hits) {
  hits.clear();
  Canvas::SortedCanvases(m_Canvases, &GetScene());
  for (auto it = m_Canvases.rbegin(); it != m_Canvases.rend(); ++it) {
    (*it)->UpdateLayout();
    (*it)->Raycast(position, hits);
  }
}

GameObject* EventSystem::RaycastTop(glm::vec2 position) {
  RaycastAll(position, m_Hits);
  return m_Hits.empty() ? nullptr : &m_Hits.front()->GetGameObject();
}

// False for an id that holds no slot, such as a finger that has been lifted.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = Pointer(pointerId);
  return p && p->pointerEnter.Get();
}

// Moving between two buttons in one panel sends an exit to the first and an enter to the second;
// the panel hears nothing, as the pointer never left it. With a null target there is no shared
// parent, so exits run up to the root.
void EventSystem::HandleEnterExit(PointerEventData& pointer, GameObject* newEnter) {
  GameObject* old = pointer.pointerEnter.Get();
  if (old == newEnter) return;
  GameObject* common = CommonRoot(old, newEnter);
  // Exits from the old object up to the shared parent, then enters from the new one up to it.
  for (GameObject* o = old; o && o != common; o = ParentOf(o))
    ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
  pointer.pointerEnter = newEnter;
  for (GameObject* o = newEnter; o && o != common; o = ParentOf(o))
    ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
  // Pressing a child of the selected object keeps the selection, because the lookup finds the same
  // handler. Pressing empty space clears it.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
  if (selectable != CurrentSelectedGameObject()) SetSelectedGameObject(nullptr);
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
  // A negative id may hover without a press, so it gets a slot on its first move. Other ids are
  // followed only after PointerDown.
  PointerEventData* p = pointerId < 0 ? Acquire(pointerId) : Find(pointerId);
  if (!p) return;
  p->delta = position - p->position;
  p->position = position;
  GameObject* over = RaycastTop(position);
  p->pointerCurrentRaycast = over;
  HandleEnterExit(*p, over);
  ProcessDrag(*p);
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
  PointerEventData* p = Acquire(pointerId);
  if (!p) return;
  if (p->pressed) EndPress(*p, nullptr, false);  // a second down without an up: the first press is lost
  p->delta = {0, 0};
  p->position = position;
  p->pressPosition = position;
  p->pressed = true;
  p->eligibleForClick = true;
  p->dragging = false;
  p->useDragThreshold = true;
  p->used = false;
  GameObject* over = RaycastTop(position);
  p->pointerCurrentRaycast = over;
  HandleEnterExit(*p, over);
  // Comes before the OnPointerDown calls, so a selection made by a handler there is not cleared
  // again.
  DeselectIfSelectionChanged(over);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(*p); });
  // An object that only handles clicks still takes the press.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  const double now = Time::Realtime();
  // Counts up while presses land on the same object, each within the time limit of the one before.
  // A press on another object, on nothing or too late starts again at 1.
  if (pressed && pressed == p->lastPress.Get() && now - p->clickTime < DOUBLE_CLICK_SECONDS) ++p->clickCount;
  else p->clickCount = 1;
  p->clickTime = now;
  p->pointerPress = pressed;
  p->rawPointerPress = over;
  p->lastPress = pressed;

  // Looked up apart from the press, so a button can take the press while a list around it takes
  // the drag.
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  p->pointerDrag = drag;
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(*p); });
}

void EventSystem::ProcessDrag(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.Get();
  if (!p.pressed || !drag || !p.IsPointerMoving()) return;
  if (!p.dragging) {
    const glm::vec2 d = p.position - p.pressPosition;
    const float threshold = static_cast<float>(m_PixelDragThreshold);
    // Compares squared lengths, which needs no square root. With a threshold of 10, a move of (6,
    // 8) gives 100 against 100 and starts the drag.
    if (p.useDragThreshold && d.x * d.x + d.y * d.y < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    p.dragging = true;
  }
  // Dragging something other than what took the press (a list under a button) ends that press.
  if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  // The move that passes the threshold sends both OnBeginDrag and OnDrag.
  ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// Ends a press in a fixed order: up, click, end of drag. The fields are cleared last, so the
// handlers can still read them.
void EventSystem::EndPress(PointerEventData& p, GameObject* over, bool click) {
  GameObject* press = p.pointerPress.Get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  // The release must lead to the same click handler as the press, so letting go over a child of
  // the pressed button still clicks. A press ended by a drag has lost its eligibility.
  if (click && press && p.eligibleForClick && press == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over))
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  if (GameObject* drag = p.pointerDrag.Get(); drag && p.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.pressed = false;
  p.dragging = false;
  p.eligibleForClick = false;
  p.pointerPress = nullptr;
  p.rawPointerPress = nullptr;
  p.pointerDrag = nullptr;
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
  PointerEventData* p = Find(pointerId);
  if (!p) return;
  p->delta = position - p->position;
  p->position = position;
  GameObject* over = RaycastTop(position);
  p->pointerCurrentRaycast = over;
  if (p->pressed) {
    // The last stretch of movement counts before the release.
    if (p->IsPointerMoving()) {
      HandleEnterExit(*p, over);
      ProcessDrag(*p);
    }
    // Runs before the slot is released below, since the handlers are given this pointer's data.
    EndPress(*p, over, true);
  }
  if (pointerId >= 0) {
    HandleEnterExit(*p, nullptr);  // a lifted finger is over nothing
    Release(*p);
  } else {
    HandleEnterExit(*p, over);
  }
}

// Ends a pointer without a click: a pressed object still gets its up event and a running drag its
// end. The slot is freed even for a negative id, which gets a new one on its next move or press.
void EventSystem::PointerCancel(int pointerId) {
  PointerEventData* p = Find(pointerId);
  if (!p) return;
  if (p->pressed) EndPress(*p, nullptr, false);
  HandleEnterExit(*p, nullptr);
  Release(*p);
}

void EventSystem::Navigate(MoveDirection direction) {
  GameObject* selected = CurrentSelectedGameObject();
  // With nothing usable selected, the first input only selects the starting object and its
  // direction is dropped.
  if (!selected || !selected->ActiveInHierarchy()) {
    if (GameObject* first = FirstSelectedGameObject(); first && first->ActiveInHierarchy()) SetSelectedGameObject(first);
    return;
  }
  AxisEventData data;
  data.moveDir = direction;
  ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(data); });
}

void EventSystem::Submit() {
  BaseEventData data;
  ExecuteEvents::Execute<ISubmitHandler>(CurrentSelectedGameObject(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
  BaseEventData data;
  ExecuteEvents::Execute<ICancelHandler>(CurrentSelectedGameObject(), [&](ICancelHandler& h) { h.OnCancel(data); });
}

}  // namespace Engine::UI
