#include "engine/ui/UiSystem.h"

#include "engine/ui/UiRenderPass.h"

namespace Engine::UI {

UiSystem::UiSystem(Scene& scene) : m_Scene(scene), m_Render(scene.GetSystem<RenderSystem>()) {
  if (m_Render) m_Render->AddOverlay(*this);
}

UiSystem::~UiSystem() {
  if (m_Render) m_Render->RemoveOverlay(*this);
}

void UiSystem::DrawOverlay(RenderPipeline& pipeline) { RenderCanvases(pipeline, &m_Scene); }

}  // namespace Engine::UI
