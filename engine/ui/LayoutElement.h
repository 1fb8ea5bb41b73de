#pragma once
// Overrides what layout groups read from an element; a negative value leaves a size to the
// element's own content. ignoreLayout takes the element out of its parent's group.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class LayoutElement final : public Component {
 public:
  bool IgnoreLayout() const { return m_IgnoreLayout; }
  void SetIgnoreLayout(bool ignore) { m_IgnoreLayout = ignore; }
  float MinSize(Axis axis) const { return m_Min[static_cast<int>(axis)]; }
  float PreferredSize(Axis axis) const { return m_Preferred[static_cast<int>(axis)]; }
  float FlexibleSize(Axis axis) const { return m_Flexible[static_cast<int>(axis)]; }
  void SetMinSize(Axis axis, float size) { m_Min[static_cast<int>(axis)] = size; }
  void SetPreferredSize(Axis axis, float size) { m_Preferred[static_cast<int>(axis)] = size; }
  void SetFlexibleSize(Axis axis, float size) { m_Flexible[static_cast<int>(axis)] = size; }

 private:
  bool m_IgnoreLayout = false;
  float m_Min[2] = {-1, -1};
  float m_Preferred[2] = {-1, -1};
  float m_Flexible[2] = {-1, -1};
};

}  // namespace Engine::UI
