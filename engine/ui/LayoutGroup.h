#pragma once
// Base of the components that place their children: padding, where the children sit when
// they do not fill the space, and the list of children taking part.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  void Awake() override;

  const RectOffset& Padding() const { return m_Padding; }
  void SetPadding(const RectOffset& padding) { m_Padding = padding; }
  TextAnchor ChildAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(TextAnchor alignment) { m_ChildAlignment = alignment; }

  // Places the children inside `rect` (the group's own rectangle).
  virtual void SetLayout(const Rect& rect) = 0;

  float MinSize(Axis axis) override;
  float PreferredSize(Axis axis) override;
  float FlexibleSize(Axis axis) override;

 protected:
  struct Totals {
    float min = 0, preferred = 0, flexible = 0;
  };
  // The group's own sizes along an axis, from its children.
  virtual Totals ComputeTotals(Axis axis) = 0;
  // Active children that take part, in sibling order (reuses its storage).
  const std::vector<RectTransform*>& Children();
  // 0, 0.5 or 1: where along the axis leftover space puts the children (0 = left or top).
  float AlignmentOnAxis(Axis axis) const;
  // Offset from the top-left padding edge that aligns content of `requiredSpace` (padding excluded).
  float StartOffset(Axis axis, float requiredSpace, const Rect& rect) const;
  // Places a child from the left (horizontal) or top (vertical) edge.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position);

  RectOffset m_Padding;
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

 private:
  std::vector<RectTransform*> m_Children;
};

}  // namespace Engine::UI
