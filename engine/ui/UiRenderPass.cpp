#include "engine/ui/UiRenderPass.h"

#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void DrawCanvases(Renderer2D& renderer, glm::ivec2 screenPixels, const Scene* scene) {
  static std::vector<Canvas*> canvases;
  Canvas::SetScreenSize(screenPixels);
  Canvas::SortedCanvases(canvases, scene);
  for (Canvas* canvas : canvases) {
    canvas->UpdateLayout();
    canvas->Draw(renderer);
  }
}

void RenderCanvases(RenderPipeline& pipeline, const Scene* scene) {
  pipeline.BeginOverlay();
  DrawCanvases(pipeline.Batch(), pipeline.Device().DrawableSize(), scene);
  pipeline.EndOverlay();
}

}  // namespace Engine::UI
