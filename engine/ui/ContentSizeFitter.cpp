/*
 * Resizes an element to the minimum or preferred size that LayoutUtility reports, one axis at a
 * time, leaving unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine::UI {

void ContentSizeFitter::Fit() {
  RectTransform& rect = RequireRectTransform(GetGameObject());
  const auto fit = [&](Axis axis, FitMode mode) {
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    // Skips the write when the size already matches, so a settled element is not touched again.
    if (rect.GetRect().Size()[static_cast<int>(axis)] != size) rect.SetSizeWithCurrentAnchors(axis, size);
  };
  // Width first: a wrapped text's preferred height depends on its width.
  fit(Axis::Horizontal, m_HorizontalFit);
  fit(Axis::Vertical, m_VerticalFit);
}

}  // namespace Engine::UI
