#pragma once
// Puts the scene's canvases on screen: an overlay of the render system, drawn over the
// finished world image. They are laid out on the device's screen every frame, drawn or
// not: gameplay reads the layout (the joysticks' scale), so a frame that is not drawn (a
// headless run, a minimised window) plays exactly as a drawn one.
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"

namespace Engine::UI {

class UiSystem final : public SceneSystem, public RenderOverlay {
 public:
  // Needs the scene's render system; without one (no renderer) the canvases only lay out.
  explicit UiSystem(Scene& scene);
  ~UiSystem() override;

  void OnPostLateUpdate() override;
  void DrawOverlay(RenderPipeline& pipeline) override;

 private:
  Scene& m_Scene;
  RenderSystem* m_Render;
};

}  // namespace Engine::UI
