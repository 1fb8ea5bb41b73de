#pragma once
// Sizes its own element to its content (the layout group or text on the same object), so a
// list grows with its items and a label's box follows its text.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component {
 public:
  void Awake() override { RequireRectTransform(GetGameObject()); }

  FitMode HorizontalFit() const { return m_HorizontalFit; }
  FitMode VerticalFit() const { return m_VerticalFit; }
  void SetHorizontalFit(FitMode mode) { m_HorizontalFit = mode; }
  void SetVerticalFit(FitMode mode) { m_VerticalFit = mode; }

  // Resizes the element now; the layout walk calls it before placing the element.
  void Fit();

 private:
  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine::UI
