#pragma once
// The UI pass of a frame: after the world is drawn (and its post effects applied), every
// enabled canvas is laid out and drawn over the image, lowest sort order first, through the
// renderer's batch.
#include <glm/vec2.hpp>

namespace Engine {
class RenderPipeline;
class Renderer2D;
class Scene;
}  // namespace Engine

namespace Engine::UI {

// Draws the canvases of `scene` (of every scene when null) as the pipeline's overlay.
void RenderCanvases(RenderPipeline& pipeline, const Scene* scene = nullptr);
// The same into a batch already begun in screen pixels (origin at the bottom left) of a
// `screenPixels` image; the caller ends the batch.
void DrawCanvases(Renderer2D& renderer, glm::ivec2 screenPixels, const Scene* scene = nullptr);
// The two halves of DrawCanvases: laying the canvases out on a `screenPixels` screen, and
// drawing them as they were laid out.
void LayOutCanvases(glm::ivec2 screenPixels, const Scene* scene = nullptr);
void DrawLaidOutCanvases(Renderer2D& renderer, const Scene* scene = nullptr);

}  // namespace Engine::UI
