/*
 * Lists the volume with its scene on enable and unlists it on disable, for the render system.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/render/Renderer.h"

namespace Engine {

void PostProcessVolume::OnEnable() { RenderRegistry::Add(RenderRegistry::For(GetScene()).m_Volumes, this); }
void PostProcessVolume::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(GetScene()).m_Volumes, this); }

}  // namespace Engine
