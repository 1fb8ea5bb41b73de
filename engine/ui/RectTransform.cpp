/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * GetRect computes from these fields alone, up the parent chain, while ApplyLayout also reads and
 * writes the Transform. The public setters apply at once; SetDrivenAlongAxis leaves that to a
 * later ApplyLayout. The last written position is remembered, so a move made directly on the
 * Transform can be told apart and absorbed into the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine::UI {

RectTransform& RequireRectTransform(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
  m_AnchorMin = v;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(glm::vec2 v) {
  m_AnchorMax = v;
  ApplyLayout();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  m_AnchorMin = min;
  m_AnchorMax = max;
  ApplyLayout();
}

void RectTransform::SetPivot(glm::vec2 v) {
  m_Pivot = v;
  ApplyLayout();
}

void RectTransform::SetAnchoredPosition(glm::vec2 v) {
  ApplyLayout();  // takes in any outside move first, so it is not added to the new value
  m_AnchoredPosition = v;
  ApplyLayout();
}

void RectTransform::SetSizeDelta(glm::vec2 v) {
  m_SizeDelta = v;
  ApplyLayout();
}

glm::vec2 RectTransform::OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }

glm::vec2 RectTransform::OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1) - m_Pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v) {
  // Moves one edge and holds the opposite one. With position 0, size 100 and pivot 0.5 the offset
  // is -50; setting -30 makes the size 80 and the position 10, so OffsetMax stays at 50.
  const glm::vec2 offset = v - OffsetMin();
  m_SizeDelta -= offset;
  m_AnchoredPosition += offset * (glm::vec2(1) - m_Pivot);
  ApplyLayout();
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  const glm::vec2 offset = v - OffsetMax();
  m_SizeDelta += offset;
  m_AnchoredPosition += offset * m_Pivot;
  ApplyLayout();
}

void RectTransform::Stretch() {
  m_AnchorMin = {0, 0};
  m_AnchorMax = {1, 1};
  m_SizeDelta = {0, 0};
  m_AnchoredPosition = {0, 0};
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const RectTransform* parent = ParentRect();
  const float parentSize = parent ? parent->GetRect().Size()[i] : 0.0f;
  // With a parent of 400 and anchors at 0.25 and 0.75 the span is 200, so a size of 300 needs a
  // delta of 100. Without a parent the delta is the size itself.
  m_SizeDelta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
  ApplyLayout();
}

RectTransform* RectTransform::ParentRect() const {
  const Transform* p = GetTransform().Parent();
  return p ? p->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ComputeRect(const Rect* parentRect) const {
  const glm::vec2 parentSize = parentRect ? parentRect->Size() : glm::vec2(0);
  const glm::vec2 size = parentSize * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  // The origin is the pivot: a size of 100 by 40 with pivot (0.5, 0) starts at (-50, 0).
  const glm::vec2 min = -m_Pivot * size;
  return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
  const RectTransform* parent = ParentRect();
  if (!parent) return ComputeRect(nullptr);
  const Rect parentRect = parent->GetRect();
  return ComputeRect(&parentRect);
}

void RectTransform::ApplyLayout() {
  RectTransform* parent = ParentRect();
  if (!parent) {
    ApplyLayout(nullptr);
    return;
  }
  // Parents go first, up to the topmost UI element, so each call costs a climb through the
  // ancestors.
  parent->ApplyLayout();
  const Rect parentRect = parent->GetRect();
  ApplyLayout(&parentRect);
}

Rect RectTransform::ApplyLayout(const Rect* parentRect) {
  Transform& t = GetTransform();
  const glm::vec3 local = t.LocalPosition();
  // A tween or script that moved the transform moved the element: keep that move.
  if (m_Applied && glm::vec2(local) != m_AppliedLocal) m_AnchoredPosition += glm::vec2(local) - m_AppliedLocal;
  glm::vec2 position = m_AnchoredPosition;
  if (parentRect) {
    const glm::vec2 reference = m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot;
    // The result is relative to the parent's pivot, as its Min is. For a 400 wide parent with a
    // centred pivot, anchors at 1 and an anchored x of -20 give -200 + 400 - 20 = 180.
    position += parentRect->Min() + parentRect->Size() * reference;
  }
  if (position != glm::vec2(local)) t.SetLocalPosition({position, local.z});
  m_AppliedLocal = position;
  m_Applied = true;
  return ComputeRect(parentRect);
}

void RectTransform::SetDrivenAlongAxis(Axis axis, float anchorValue, float anchoredPosition, float sizeDelta) {
  const int i = static_cast<int>(axis);
  // The group owns this axis: an outside move along it is dropped, not added.
  if (m_Applied && GetTransform().LocalPosition()[i] != m_AppliedLocal[i]) {
    // Makes the next ApplyLayout see no difference on this axis; a move on the other axis is still
    // kept.
    m_AppliedLocal[i] = GetTransform().LocalPosition()[i];
  }
  m_AnchorMin[i] = anchorValue;
  // With both anchors on one point the parent's span adds nothing, so sizeDelta is the full size.
  m_AnchorMax[i] = anchorValue;
  m_AnchoredPosition[i] = anchoredPosition;
  m_SizeDelta[i] = sizeDelta;
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
  // A const call that may still write transforms, its own and its ancestors': the points below are
  // only right once the layout has been applied.
  const_cast<RectTransform*>(this)->ApplyLayout();
  const Rect r = GetRect();
  const Transform& t = GetTransform();
  corners[0] = t.TransformPoint({r.x, r.y, 0});
  corners[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

glm::vec3 RectTransform::LossyScale() const { return GetTransform().LossyScale(); }

}  // namespace Engine::UI
