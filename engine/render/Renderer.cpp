/*
 * Keeps one registry per scene, found by the scene's address, and lists renderers in it while they
 * are enabled. Sorting layer names are converted to and from the stored number through
 * SortingLayers.
 */
#include "engine/render/Renderer.h"

#include <memory>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/SortingLayers.h"

namespace Engine {

RenderRegistry& RenderRegistry::For(const Scene& scene) {
  // Few scenes ever exist at once; a scene that is gone leaves an empty entry behind.
  static std::vector<std::pair<const Scene*, std::unique_ptr<RenderRegistry>>> registries;
  for (auto& [owner, registry] : registries)
    if (owner == &scene) return *registry;
  for (auto& [owner, registry] : registries)
    if (registry->m_Renderers.empty() && registry->m_Cameras.empty() && registry->m_Volumes.empty()) {
      owner = &scene;
      return *registry;
    }
  // The registry is held by pointer, so references already handed out stay valid when this vector
  // grows.
  registries.emplace_back(&scene, std::make_unique<RenderRegistry>());
  return *registries.back().second;
}

std::string Renderer::SortingLayerName() const { return SortingLayers::NameOf(m_SortingLayer); }

void Renderer::SetSortingLayerName(std::string_view name) { m_SortingLayer = SortingLayers::ValueOf(name); }

void Renderer::OnEnable() { RenderRegistry::Add(RenderRegistry::For(GetScene()).m_Renderers, this); }

void Renderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(GetScene()).m_Renderers, this); }

}  // namespace Engine
