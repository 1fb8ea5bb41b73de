/*
 * Supplies what concrete groups share: collecting the children, turning alignment into offsets and
 * converting edge distances into anchored positions. Size queries go through the subclass's
 * ComputeTotals and are not cached, so asking a group that holds other groups measures the whole
 * nested branch again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

void LayoutGroup::Awake() { RequireRectTransform(GetGameObject()); }

float LayoutGroup::MinSize(Axis axis) { return ComputeTotals(axis).min; }
float LayoutGroup::PreferredSize(Axis axis) { return ComputeTotals(axis).preferred; }
float LayoutGroup::FlexibleSize(Axis axis) { return ComputeTotals(axis).flexible; }

// Returns a reference to a member that the next call refills, so a caller must not call this again
// while looping over it.
const std::vector<RectTransform*>& LayoutGroup::Children() {
  m_Children.clear();
  for (Transform* t : GetTransform().Children()) {
    auto* rt = t->GetGameObject().GetComponent<RectTransform>();
    if (rt && !LayoutUtility::IgnoresLayout(*rt)) m_Children.push_back(rt);
  }
  return m_Children;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 (1.0) and row 1
  // (0.5).
  const int a = static_cast<int>(m_ChildAlignment);
  return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace, const Rect& rect) const {
  const bool horizontal = axis == Axis::Horizontal;
  const float required = requiredSpace + (horizontal ? m_Padding.Horizontal() : m_Padding.Vertical());
  const float available = rect.Size()[static_cast<int>(axis)];
  const float surplus = available - required;
  // With 300 available, padding 10 on both sides and content of 200, the surplus is 80 and
  // centring starts at 50. A negative surplus shifts centred content out over both sides.
  return (horizontal ? m_Padding.left : m_Padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
  const int i = static_cast<int>(axis);
  const float pivot = child.Pivot()[i];
  if (axis == Axis::Horizontal) child.SetDrivenAlongAxis(axis, 0, position + size * pivot, size);
  else child.SetDrivenAlongAxis(axis, 1, -position - size * (1 - pivot), size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
  // Keeps the child's own size: its rectangle along the axis, with the anchors about to collapse.
  SetChildAlongAxis(child, axis, position, child.GetRect().Size()[static_cast<int>(axis)]);
}

}  // namespace Engine::UI
