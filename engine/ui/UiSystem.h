#pragma once
// Puts the scene's canvases on screen: an overlay of the render system, drawn over the
// finished world image every frame.
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace Engine::UI {

class UiSystem final : public SceneSystem, public RenderOverlay {
 public:
  // Needs the scene's render system; without one (no renderer) the canvases only lay out.
  explicit UiSystem(Scene& scene);
  ~UiSystem() override;

  void DrawOverlay(RenderPipeline& pipeline) override;

 private:
  Scene& m_Scene;
  RenderSystem* m_Render;
};

}  // namespace Engine::UI
