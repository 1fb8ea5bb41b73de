/*
 * Lays canvases out and draws them in the order Canvas::SortedCanvases gives, with layout finished
 * for all of them before the first is drawn.
 */
#include "engine/ui/UiRenderPass.h"

#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {

// Returns one shared list, refilled on each call to avoid reallocating; a nested call would change
// it under a running loop.
std::vector<Canvas*>& Sorted(const Scene* scene) {
  static std::vector<Canvas*> canvases;
  Canvas::SortedCanvases(canvases, scene);
  return canvases;
}

}  // namespace

void LayOutCanvases(glm::ivec2 screenPixels, const Scene* scene) {
  Canvas::SetScreenSize(screenPixels);
  for (Canvas* canvas : Sorted(scene)) canvas->UpdateLayout();
}

void DrawLaidOutCanvases(Renderer2D& renderer, const Scene* scene) {
  for (Canvas* canvas : Sorted(scene)) canvas->Draw(renderer);
}

void DrawCanvases(Renderer2D& renderer, glm::ivec2 screenPixels, const Scene* scene) {
  LayOutCanvases(screenPixels, scene);
  DrawLaidOutCanvases(renderer, scene);
}

void RenderCanvases(RenderPipeline& pipeline, const Scene* scene) {
  pipeline.BeginOverlay();
  DrawCanvases(pipeline.Batch(), pipeline.Device().DrawableSize(), scene);
  pipeline.EndOverlay();
}

}  // namespace Engine::UI
