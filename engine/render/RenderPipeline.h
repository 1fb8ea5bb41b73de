#pragma once
// One frame's drawing on a device: the world through a camera into the post-effect chain,
// then screen-space overlays (the UI) on top of the finished image.
//   BeginWorld(camera, background) ... draw through Batch() ... EndWorld()
//   BeginOverlay(matrix) ... draw through Batch() ... EndOverlay()
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Renderer2D.h"

namespace Engine {

class GraphicsDevice;

class RenderPipeline {
 public:
  // False when the device cannot run the sprite shader (logged); post effects failing only turns them off.
  bool Initialize(GraphicsDevice& device);
  bool Initialized() const { return m_Device != nullptr; }

  Renderer2D& Batch() { return m_Batch; }
  PostEffects& Post() { return m_Post; }
  GraphicsDevice& Device() const { return *m_Device; }

  // Sizes the camera to the image, clears to the background and starts the world batch.
  void BeginWorld(CameraProjection& camera, const Color& background);
  // Draws the world batch and applies the post effects to the window's image.
  void EndWorld();

  // Screen space: pixels from the bottom-left corner unless a matrix is given.
  void BeginOverlay();
  void BeginOverlay(const glm::mat4& viewProjection);
  void EndOverlay();

  // With drawing off, a frame is only fingerprinted: the same calls reach no GPU. Fingerprint()
  // covers everything submitted since ResetFingerprint (the image size, camera, background,
  // effects and every batch): equal values draw the same image.
  void SetDrawing(bool drawing);
  uint64_t Fingerprint() { return m_Batch.Fingerprint().Value(); }
  void ResetFingerprint() { m_Batch.Fingerprint().Reset(); }

  // Draw calls issued by the last EndWorld plus EndOverlay.
  int LastBatchDrawCalls() const { return m_LastDrawCalls; }

 private:
  GraphicsDevice* m_Device = nullptr;
  Renderer2D m_Batch;
  PostEffects m_Post;
  int m_LastDrawCalls = 0;
  bool m_Drawing = true;
};

}  // namespace Engine
