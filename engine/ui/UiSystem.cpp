/*
 * Registers as an overlay of the scene's render system, lays the canvases out after the late
 * update and draws that same layout when the overlay is called.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/UiRenderPass.h"

namespace Engine::UI {

UiSystem::UiSystem(Scene& scene) : m_Scene(scene), m_Render(scene.GetSystem<RenderSystem>()) {
  if (m_Render) m_Render->AddOverlay(*this);
}

UiSystem::~UiSystem() {
  // The render system must not keep an overlay that no longer exists.
  if (m_Render) m_Render->RemoveOverlay(*this);
}

void UiSystem::OnPostLateUpdate() {
  if (const GraphicsDevice* device = m_Render ? m_Render->Device() : nullptr) LayOutCanvases(device->DrawableSize(), &m_Scene);
}

void UiSystem::DrawOverlay(RenderPipeline& pipeline) {
  pipeline.BeginOverlay();
  DrawLaidOutCanvases(pipeline.Batch(), &m_Scene);
  pipeline.EndOverlay();
}

}  // namespace Engine::UI
