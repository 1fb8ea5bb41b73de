#pragma once
// A screen-space canvas: the root of a UI tree, covering the whole screen. Its rectangle is
// the screen divided by the scale factor, so a layout authored for 1920x1080 keeps its
// proportions on any screen. Canvas units map to screen pixels (origin at the bottom left)
// through the canvas object's transform, which the canvas sets itself. Canvases draw in
// ascending sort order; the tree below one draws depth first, parents under children.
// A canvas object sits at the root of the scene (it places its own transform on screen).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Engine {
class Renderer2D;
class Scene;
}  // namespace Engine

namespace Engine::UI {

class Graphic;

enum class CanvasScaleMode {
  ConstantPixelSize,    // one canvas unit is scaleFactor pixels
  ScaleWithScreenSize,  // scaled from the reference resolution
};

enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blends the width and height ratios (log scale) by matchWidthOrHeight
  Expand,              // the canvas never gets smaller than the reference
  Shrink,              // the canvas never gets larger than the reference
};

class Canvas final : public Component {
 public:
  static constexpr glm::vec2 REFERENCE_RESOLUTION{1920, 1080};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  int SortOrder() const { return m_SortOrder; }
  void SetSortOrder(int order) { m_SortOrder = order; }

  CanvasScaleMode ScaleMode() const { return m_ScaleMode; }
  void SetScaleMode(CanvasScaleMode mode) { m_ScaleMode = mode; }
  ScreenMatchMode MatchMode() const { return m_MatchMode; }
  void SetMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
  glm::vec2 ReferenceResolution() const { return m_ReferenceResolution; }
  void SetReferenceResolution(glm::vec2 resolution) { m_ReferenceResolution = resolution; }
  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { m_MatchWidthOrHeight = match < 0 ? 0 : (match > 1 ? 1 : match); }
  // The scale of ConstantPixelSize.
  void SetConstantScaleFactor(float scale) { m_ConstantScaleFactor = scale; }

  // Screen pixels per canvas unit, for the current screen size.
  float ScaleFactor() const;
  // A canvas below another canvas is drawn as part of that one's tree.
  bool IsRootCanvas() const;

  // Sizes the root to the screen and lays out the whole tree.
  void UpdateLayout();
  // Submits every visible graphic, back to front.
  void Draw(Renderer2D& renderer);
  // Appends the graphics under a screen point that take rays, top-most first.
  void Raycast(glm::vec2 screenPoint, std::vector<Graphic*>& hits);

  // The size of the screen in pixels; the render pass sets it from the image it draws into.
  static void SetScreenSize(glm::ivec2 size);
  static glm::ivec2 ScreenSize() { return s_ScreenSize; }

  // Enabled root canvases (of one scene, or all), in drawing order. Fills `out`.
  static void SortedCanvases(std::vector<Canvas*>& out, const Scene* scene = nullptr);

 private:
  int m_SortOrder = 0;
  CanvasScaleMode m_ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
  glm::vec2 m_ReferenceResolution = REFERENCE_RESOLUTION;
  float m_MatchWidthOrHeight = 0.5f;
  float m_ConstantScaleFactor = 1;

  static inline glm::ivec2 s_ScreenSize{1920, 1080};
  static inline std::vector<Canvas*> s_Enabled;
};

}  // namespace Engine::UI
