#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle. Anchors are fractions
// of the parent's rectangle (0..1 from its bottom left); the element's size is the anchors'
// span plus sizeDelta, and its pivot sits anchoredPosition away from the anchors' reference
// point. The result is written into the object's Transform (local position), so everything
// that reads transforms (tweens, world corners, drawing) sees the laid-out element.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace Engine::UI {

// x, y: the bottom-left corner, relative to the element's pivot.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  glm::vec2 Min() const { return {x, y}; }
  glm::vec2 Max() const { return {x + width, y + height}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
 public:
  glm::vec2 AnchorMin() const { return m_AnchorMin; }
  glm::vec2 AnchorMax() const { return m_AnchorMax; }
  glm::vec2 Pivot() const { return m_Pivot; }
  glm::vec2 AnchoredPosition() const { return m_AnchoredPosition; }
  glm::vec2 SizeDelta() const { return m_SizeDelta; }
  void SetAnchorMin(glm::vec2 v);
  void SetAnchorMax(glm::vec2 v);
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 v);
  void SetAnchoredPosition(glm::vec2 v);
  void SetSizeDelta(glm::vec2 v);

  // Edges relative to the anchors' corners: offsetMin from anchorMin's corner to the
  // bottom-left edge, offsetMax from anchorMax's corner to the top-right edge.
  glm::vec2 OffsetMin() const;
  glm::vec2 OffsetMax() const;
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);
  // Anchors spanning the parent, zero offsets: the element fills its parent.
  void Stretch();

  // Sets the size along an axis keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in the element's own space, relative to its pivot.
  Rect GetRect() const;
  // World corners: bottom left, top left, top right, bottom right.
  void GetWorldCorners(glm::vec3 corners[4]) const;
  glm::vec3 LossyScale() const;
  // The parent's RectTransform, if the parent is a UI element.
  RectTransform* ParentRect() const;

  // Writes the layout of this element (after its parents') into the transforms.
  void ApplyLayout();
  // The same with the parent's rectangle known (the canvas walks its tree top-down with
  // this); returns the element's rectangle.
  Rect ApplyLayout(const Rect* parentRect);

  // Layout groups set these without writing the transform; the walk applies them next.
  void SetDrivenAlongAxis(Axis axis, float anchorValue, float anchoredPosition, float sizeDelta);

 private:
  Rect ComputeRect(const Rect* parentRect) const;

  glm::vec2 m_AnchorMin{0.5f, 0.5f};
  glm::vec2 m_AnchorMax{0.5f, 0.5f};
  glm::vec2 m_Pivot{0.5f, 0.5f};
  glm::vec2 m_AnchoredPosition{0, 0};
  glm::vec2 m_SizeDelta{100, 100};
  // The local position last written, to notice when something else moved the transform.
  glm::vec2 m_AppliedLocal{0, 0};
  bool m_Applied = false;
};

// The element's RectTransform, added if the object has none yet.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace Engine::UI
