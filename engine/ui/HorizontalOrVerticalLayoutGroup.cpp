/*
 * Measures and places children on both axes with one algorithm that switches on whether the axis
 * runs along the stack or across it. SizesOf reduces a child to min, preferred and flexible;
 * ComputeTotals folds these into the group's own request, and SetAxis uses the same numbers to
 * divide the real rectangle. Positions count from the left or top edge and end up as driven
 * anchors on the children, whose transforms follow at their next ApplyLayout.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child,
                                                                                    Axis axis) const {
  const bool horizontal = axis == Axis::Horizontal;
  const bool control = horizontal ? m_ChildControlWidth : m_ChildControlHeight;
  const bool expand = horizontal ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  ChildSizes s{};
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // An uncontrolled child cannot shrink or grow, so its present size serves as both minimum and
    // preferred.
    s.min = s.preferred = child.GetRect().Size()[static_cast<int>(axis)];
    s.flexible = 0;
  }
  // Guarantees one share of the surplus: a child asking for 0 gets 1, one asking for 3 keeps 3.
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::ComputeTotals(Axis axis) {
  const bool alongOther = (axis == Axis::Vertical) != m_Vertical;
  const float padding = axis == Axis::Horizontal ? m_Padding.Horizontal() : m_Padding.Vertical();
  Totals t{padding, padding, 0};
  const auto& children = Children();
  for (RectTransform* child : children) {
    const ChildSizes s = SizesOf(*child, axis);
    if (alongOther) {
      t.min = std::max(t.min, s.min + padding);
      t.preferred = std::max(t.preferred, s.preferred + padding);
      t.flexible = std::max(t.flexible, s.flexible);
    } else {
      t.min += s.min + m_Spacing;
      t.preferred += s.preferred + m_Spacing;
      t.flexible += s.flexible;
    }
  }
  // The loop adds a gap after each child: three children with spacing 10 add 30 where only 20 lies
  // between them. Without children there is no gap to take back from the padding.
  if (!alongOther && !children.empty()) {
    t.min -= m_Spacing;
    t.preferred -= m_Spacing;
  }
  t.preferred = std::max(t.preferred, t.min);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(const Rect& rect) {
  // Width first: a child's preferred height (wrapped text) depends on the width it was given.
  SetAxis(rect, Axis::Horizontal);
  // The new widths are already visible here, since GetRect computes from the fields the first pass
  // has set.
  SetAxis(rect, Axis::Vertical);
}

void HorizontalOrVerticalLayoutGroup::SetAxis(const Rect& rect, Axis axis) {
  const int i = static_cast<int>(axis);
  const float size = rect.Size()[i];
  const bool control = axis == Axis::Horizontal ? m_ChildControlWidth : m_ChildControlHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOther = (axis == Axis::Vertical) != m_Vertical;
  const float innerSize = size - (axis == Axis::Horizontal ? m_Padding.Horizontal() : m_Padding.Vertical());

  // Totals come before the child list is walked: both reuse the same child storage.
  const Totals totals = alongOther ? Totals{} : ComputeTotals(axis);
  const auto& children = Children();
  const size_t count = children.size();

  if (alongOther) {
    for (RectTransform* child : children) {
      const ChildSizes s = SizesOf(*child, axis);
      // With an inner size of 80, a child with min 20 and preferred 50 gets 50, or 80 if it is
      // flexible.
      const float required = std::clamp(innerSize, s.min, s.flexible > 0 ? size : s.preferred);
      const float start = StartOffset(axis, required, rect);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->GetRect().Size()[i]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float position = axis == Axis::Horizontal ? m_Padding.left : m_Padding.top;
  float flexibleMultiplier = 0;
  const float surplus = size - totals.preferred;
  if (surplus > 0) {
    const float padding = axis == Axis::Horizontal ? m_Padding.Horizontal() : m_Padding.Vertical();
    // StartOffset adds the padding itself, so it comes off here to avoid counting twice. With
    // flexible children there is nothing to align: size 300, preferred 200 and 2 shares give 50
    // per share.
    if (totals.flexible == 0) position = StartOffset(axis, totals.preferred - padding, rect);
    else flexibleMultiplier = surplus / totals.flexible;
  }
  float minMaxLerp = 0;
  // Size 150 between min 100 and preferred 200 gives 0.5, so a child of 40 to 80 gets 60. The test
  // avoids dividing by zero.
  if (totals.min != totals.preferred) minMaxLerp = std::clamp((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);

  for (size_t k = 0; k < count; ++k) {
    RectTransform& child = *children[m_ReverseArrangement ? count - 1 - k : k];
    const ChildSizes s = SizesOf(child, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      // The cell may be larger than a child that keeps its own size; alignment places it within
      // the cell.
      const float offsetInCell = (childSize - child.GetRect().Size()[i]) * alignment;
      SetChildAlongAxis(child, axis, position + offsetInCell);
    }
    position += childSize + m_Spacing;
  }
}

}  // namespace Engine::UI
