#pragma once
// Reads an element's layout sizes: the largest any of its layout elements (layout group,
// text, image) asks for, replaced by a LayoutElement's own values where it sets them.
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class LayoutUtility {
 public:
  LayoutUtility() = delete;
  static float GetMinSize(const RectTransform& rect, Axis axis);
  // Never less than the minimum.
  static float GetPreferredSize(const RectTransform& rect, Axis axis);
  static float GetFlexibleSize(const RectTransform& rect, Axis axis);
  // An inactive element, or one whose LayoutElement ignores layout, takes no part.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace Engine::UI
