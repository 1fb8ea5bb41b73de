#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"

namespace Engine {

RenderSystem::RenderSystem(Scene& scene, GraphicsDevice* device) : m_Scene(scene), m_Device(device) {}

bool RenderSystem::AddOverlay(RenderOverlay& overlay) { return m_Overlays.Add(&overlay); }
void RenderSystem::RemoveOverlay(RenderOverlay& overlay) { m_Overlays.Remove(&overlay); }

void RenderSystem::OnRender() {
  if (!m_Device || m_Failed || !drawing) return;
  if (!m_Ready) {
    m_Ready = m_Pipeline.Initialize(*m_Device);
    if (!m_Ready) {
      m_Failed = true;
      Log::Error("Render", "nothing will be drawn: the sprite shader cannot run on this GPU");
      return;
    }
  }
  const RenderRegistry& registry = RenderRegistry::For(m_Scene);
  Camera* camera = Camera::MainOf(m_Scene);

  PostEffects& post = m_Pipeline.Post();
  const PostProcessVolume* volume = registry.Volumes().empty() ? nullptr : registry.Volumes().front();
  post.bloom = volume ? volume->bloom : BloomSettings{};
  post.lensDistortion = volume ? volume->lensDistortion : LensDistortionSettings{};
  post.ClearPasses();
  if (camera)
    for (int i = 0; i < camera->ImagePassCount(); ++i) post.AddPass(camera->GetImagePass(i));

  // While the screen rests, each frame is first only fingerprinted: one that would show the
  // image already on screen is not drawn (nor presented). Anything that changes the picture
  // (a tween, a moved transform, a particle, the camera, a button lit by the pointer) changes
  // what is submitted, and with it the fingerprint.
  if (m_Resting && !m_Device->RedrawRequested()) {
    const RenderStats counted = FrameStats();
    m_Pipeline.SetDrawing(false);
    const uint64_t seen = Submit(camera);
    m_Pipeline.SetDrawing(true);
    FrameStats() = counted;
    if (seen == m_Shown) return;
  }
  const uint64_t drawn = Submit(camera);
  m_Resting = drawn == m_Shown;
  m_Shown = drawn;
}

uint64_t RenderSystem::Submit(Camera* camera) {
  m_Pipeline.ResetFingerprint();
  m_Pipeline.BeginWorld(camera ? static_cast<CameraProjection&>(*camera) : m_FallbackCamera,
                        camera ? camera->BackgroundColor() : emptyBackground);
  Renderer2D& batch = m_Pipeline.Batch();
  for (Renderer* r : RenderRegistry::For(m_Scene).Renderers()) r->Draw(batch);
  m_Pipeline.EndWorld();
  for (RenderOverlay* overlay : m_Overlays) overlay->DrawOverlay(m_Pipeline);
  return m_Pipeline.Fingerprint();
}

}  // namespace Engine
