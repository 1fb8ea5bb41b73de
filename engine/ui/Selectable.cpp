/*
 * Keeps a control's visual state and moves the selection between controls. Pointer and selection
 * handlers change counters and flags, CurrentSelectionState derives one state from them, and
 * EvaluateAndTransition turns that state into a tint target which Update fades towards on unscaled
 * time. Enabled controls register themselves in the shared s_Selectables list, and FindSelectable
 * searches it for a neighbour. OnMove picks a neighbour by direction and hands the selection over
 * through the event system, whose select and deselect events set m_HasSelection.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

// The point where a ray from the rectangle's centre along `dir` leaves it.
glm::vec2 PointOnRectEdge(const Rect& rect, glm::vec2 dir) {
  // Dividing by the larger component puts the result on the border. For a 100 by 40 rectangle and
  // direction (0.6, 0.8), the direction becomes (0.75, 1) and the offset from the centre (37.5,
  // 20). A zero direction gives the centre.
  const float m = std::max(std::abs(dir.x), std::abs(dir.y));
  if (m > 0) dir /= m;
  return rect.Center() + rect.Size() * dir * 0.5f;
}

}  // namespace

void Selectable::Awake() {
  RequireRectTransform(GetGameObject());
  if (!m_TargetGraphic) m_TargetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  if (std::find(s_Selectables.begin(), s_Selectables.end(), this) == s_Selectables.end()) s_Selectables.push_back(this);
  // OnDisable cleared the flag, so an object that is already the selected one has to pick it up
  // again here.
  if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &GetGameObject())
    m_HasSelection = true;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  std::erase(s_Selectables, this);
  // Presses and hovers do not survive a disable. An up or exit that arrives afterwards cannot push
  // the counts below zero, because those handlers clamp.
  m_PointersDown = 0;
  m_PointersInside = 0;
  m_HasSelection = false;
  m_FlashLeft = 0;
  EvaluateAndTransition(true);
}

void Selectable::Update() {
  // While a flash runs, Update leaves the state alone; the evaluation after it expires starts the
  // fade back from the pressed tint.
  if (m_FlashLeft > 0) {
    m_FlashLeft -= Time::UnscaledDeltaTime();
    if (m_FlashLeft <= 0) EvaluateAndTransition();
  } else {
    // Canvas groups can change under the control at any time.
    EvaluateAndTransition();
  }
  // A finished or instant fade has time equal to duration and is skipped, which also keeps a zero
  // duration out of the division. The min makes the last step land exactly on m_FadeTo.
  if (m_FadeTime < m_FadeDuration) {
    m_FadeTime = std::min(m_FadeTime + Time::UnscaledDeltaTime(), m_FadeDuration);
    if (Graphic* g = m_TargetGraphic.Get()) g->SetTintColor(Color::Lerp(m_FadeFrom, m_FadeTo, m_FadeTime / m_FadeDuration));
  }
}

void Selectable::SetInteractable(bool interactable) {
  if (m_Interactable == interactable) return;
  m_Interactable = interactable;
  // A control that cannot be used does not keep the selection.
  if (!interactable)
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == &GetGameObject())
      es->SetSelectedGameObject(nullptr);
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  m_TargetGraphic = graphic;
  // Without this reset, a new graphic would stay untinted whenever its target colour equals the
  // one last applied.
  m_TintApplied = false;
  EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  m_Colors = colors;
  EvaluateAndTransition(true);
}

// The order of the tests is the priority: a control that is both pressed and selected shows
// Pressed, and one that is not interactable shows Disabled whatever else holds.
SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_PointersDown > 0 || m_FlashLeft > 0) return SelectionState::Pressed;
  if (m_HasSelection) return SelectionState::Selected;
  if (m_PointersInside > 0) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::TargetTint(SelectionState state) const {
  Color c = m_Colors.normalColor;
  switch (state) {
    case SelectionState::Normal: c = m_Colors.normalColor; break;
    case SelectionState::Highlighted: c = m_Colors.highlightedColor; break;
    case SelectionState::Pressed: c = m_Colors.pressedColor; break;
    case SelectionState::Selected: c = m_Colors.selectedColor; break;
    case SelectionState::Disabled: c = m_Colors.disabledColor; break;
  }
  return c * m_Colors.colorMultiplier;
}

void Selectable::EvaluateAndTransition(bool instant) {
  if (m_Transition != SelectableTransition::ColorTint) return;
  Graphic* g = m_TargetGraphic.Get();
  if (!g) return;
  const Color target = TargetTint(CurrentSelectionState());
  // Update calls this nearly every frame; without this exit each call would restart the fade and
  // it would never finish.
  if (m_TintApplied && target == m_FadeTo) return;
  m_TintApplied = true;
  // Starting from the tint on screen lets a fade that is interrupted half way turn towards the new
  // colour without a jump.
  m_FadeFrom = g->TintColor();
  m_FadeTo = target;
  m_FadeTime = 0;
  m_FadeDuration = instant || !GetGameObject().ActiveInHierarchy() ? 0 : m_Colors.fadeDuration;
  // Update does not step a fade of zero length, so the colour is set here.
  if (m_FadeDuration <= 0) g->SetTintColor(target);
}

void Selectable::FlashPressed(float seconds) {
  m_FlashLeft = seconds;
  EvaluateAndTransition(true);
}

void Selectable::Select() {
  EventSystem* es = EventSystem::Current();
  if (!es || es->AlreadySelecting()) return;
  es->SetSelectedGameObject(&GetGameObject());
}

Selectable* Selectable::FindSelectable(glm::vec3 direction) const {
  if (glm::length(direction) <= 0) return nullptr;
  direction = glm::normalize(direction);
  const Transform& t = GetTransform();
  const RectTransform& rt = RequireRectTransform(GetGameObject());
  const glm::vec3 localDir = glm::inverse(t.Rotation()) * direction;
  // The direction is taken into local space to pick the border point, which is then brought back
  // to world space. Distances are thus measured from the edge facing the move, not from the
  // centre.
  const glm::vec3 from = t.TransformPoint({PointOnRectEdge(rt.GetRect(), glm::vec2(localDir)), 0});
  float bestScore = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  for (Selectable* s : s_Selectables) {
    if (s == this || &s->GetScene() != &GetScene() || !s->IsInteractable() ||
        s->m_Navigation.mode == NavigationMode::None)
      continue;
    const RectTransform& other = RequireRectTransform(s->GetGameObject());
    const glm::vec3 centre = s->GetTransform().TransformPoint({other.GetRect().Center(), 0});
    const glm::vec3 toIt = centre - from;
    const float along = glm::dot(direction, toIt);
    // Drops what lies behind or exactly sideways, and also guarantees a non-zero distance for the
    // division below.
    if (along <= 0) continue;
    // Favours what lies straight ahead and near: along / distance squared.
    const float score = along / glm::dot(toIt, toIt);
    // A centre 2 units straight ahead scores 2/4 = 0.5; one 2 ahead and 2 aside scores 2/8 = 0.25,
    // the same as one 4 straight ahead. On a tie the earlier entry in the list wins.
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  if (m_Navigation.mode == NavigationMode::Explicit) return m_Navigation.selectOnLeft.Get();
  // Modes are tested as bits: Automatic (3) contains both Horizontal (1) and Vertical (2). The
  // direction turns with the control, so left means its own left.
  if (static_cast<int>(m_Navigation.mode) & static_cast<int>(NavigationMode::Horizontal))
    return FindSelectable(GetTransform().Rotation() * glm::vec3(-1, 0, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
  if (m_Navigation.mode == NavigationMode::Explicit) return m_Navigation.selectOnRight.Get();
  if (static_cast<int>(m_Navigation.mode) & static_cast<int>(NavigationMode::Horizontal))
    return FindSelectable(GetTransform().Rotation() * glm::vec3(1, 0, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (m_Navigation.mode == NavigationMode::Explicit) return m_Navigation.selectOnUp.Get();
  if (static_cast<int>(m_Navigation.mode) & static_cast<int>(NavigationMode::Vertical))
    return FindSelectable(GetTransform().Rotation() * glm::vec3(0, 1, 0));
  return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
  if (m_Navigation.mode == NavigationMode::Explicit) return m_Navigation.selectOnDown.Get();
  if (static_cast<int>(m_Navigation.mode) & static_cast<int>(NavigationMode::Vertical))
    return FindSelectable(GetTransform().Rotation() * glm::vec3(0, -1, 0));
  return nullptr;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  // OnPointerUp skips the same buttons, which keeps the press count balanced.
  if (eventData.pointerId == PointerEventData::MOUSE_RIGHT || eventData.pointerId == PointerEventData::MOUSE_MIDDLE)
    return;
  if (IsInteractable() && m_Navigation.mode != NavigationMode::None) Select();
  ++m_PointersDown;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId == PointerEventData::MOUSE_RIGHT || eventData.pointerId == PointerEventData::MOUSE_MIDDLE)
    return;
  m_PointersDown = std::max(0, m_PointersDown - 1);
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  // A count rather than a flag, so that the highlight stays while a second pointer is still
  // inside.
  ++m_PointersInside;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_PointersInside = std::max(0, m_PointersInside - 1);
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  m_HasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  m_HasSelection = false;
  EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& eventData) {
  Selectable* next = nullptr;
  switch (eventData.moveDir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
  }
  // An explicit neighbour may be disabled, so it is checked here. The event is marked used only
  // when there is somewhere to go.
  if (next && next->IsActiveAndEnabled()) {
    eventData.Use();
    next->Select();
  }
}

}  // namespace Engine::UI
