#pragma once
// Lines its children up along one axis with spacing between them. Along that axis each
// child gets its preferred size (less when space is short, down to its minimum; more when
// flexible children share the surplus); across it, the group's inner size. A group that
// does not control its children's size only moves them.
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return m_Spacing; }
  void SetSpacing(float spacing) { m_Spacing = spacing; }
  bool ChildControlWidth() const { return m_ChildControlWidth; }
  bool ChildControlHeight() const { return m_ChildControlHeight; }
  void SetChildControlSize(bool width, bool height) {
    m_ChildControlWidth = width;
    m_ChildControlHeight = height;
  }
  bool ChildForceExpandWidth() const { return m_ChildForceExpandWidth; }
  bool ChildForceExpandHeight() const { return m_ChildForceExpandHeight; }
  void SetChildForceExpand(bool width, bool height) {
    m_ChildForceExpandWidth = width;
    m_ChildForceExpandHeight = height;
  }
  bool ReverseArrangement() const { return m_ReverseArrangement; }
  void SetReverseArrangement(bool reverse) { m_ReverseArrangement = reverse; }

  void SetLayout(const Rect& rect) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
  Totals ComputeTotals(Axis axis) override;

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
  void SetAxis(const Rect& rect, Axis axis);

  bool m_Vertical;
  float m_Spacing = 0;
  bool m_ChildControlWidth = true;
  bool m_ChildControlHeight = true;
  bool m_ChildForceExpandWidth = true;
  bool m_ChildForceExpandHeight = true;
  bool m_ReverseArrangement = false;
};

}  // namespace Engine::UI
