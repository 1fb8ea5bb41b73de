/*
 * Sends a frame's world and overlays through one shared Renderer2D batch. BeginWorld feeds the
 * image size, background and effect settings to the fingerprint, then opens the batch; EndWorld
 * draws that batch before the effects run on it. Overlays follow on the default framebuffer. With
 * drawing off, the batch is still filled and fingerprinted.
 */
#include "engine/render/RenderPipeline.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GraphicsDevice.h"

namespace Engine {

bool RenderPipeline::Initialize(GraphicsDevice& device) {
  if (!m_Batch.Initialize()) return false;
  m_Post.Initialize(device.SupportsHalfFloatTargets());
  // Set last, so Initialized() stays false if the batch could not start.
  m_Device = &device;
  return true;
}

void RenderPipeline::SetDrawing(bool drawing) {
  m_Drawing = drawing;
  m_Batch.SetDrawing(drawing);
}

void RenderPipeline::BeginWorld(CameraProjection& camera, const Color& background) {
  const glm::ivec2 size = m_Device->DrawableSize();
  camera.SetPixelSize(size);
  ContentHash& fingerprint = m_Batch.Fingerprint();
  fingerprint.AddFloats(&background.r, 3);
  m_Post.AddTo(fingerprint);
  m_LastDrawCalls = 0;
  if (!m_Drawing) {
    m_Batch.Begin(camera.ViewProjectionMatrix(), size);
    return;
  }
  m_Device->MarkDrawn();
  m_Post.BeginScene(size);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  m_Batch.Begin(camera.ViewProjectionMatrix(), size);
  // Must follow Batch().Begin, which resets the inverted light to false.
  m_Batch.SetInvertedLight(m_Post.SceneTakesAwayLight());
}

void RenderPipeline::EndWorld() {
  m_LastDrawCalls += m_Batch.End();
  if (m_Drawing) m_Post.EndScene();
}

void RenderPipeline::BeginOverlay() {
  const glm::ivec2 size = m_Device->DrawableSize();
  BeginOverlay(glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1.0f, 1.0f));
}

void RenderPipeline::BeginOverlay(const glm::mat4& viewProjection) {
  if (m_Drawing) {
    m_Device->MarkDrawn();
    m_Device->BindDefaultFramebuffer();
  }
  // Shared runs shapes and textures through one program, so mixed UI needs fewer draw calls.
  m_Batch.Begin(viewProjection, m_Device->DrawableSize(), Renderer2D::Programs::Shared);
}

void RenderPipeline::EndOverlay() { m_LastDrawCalls += m_Batch.End(); }

}  // namespace Engine
