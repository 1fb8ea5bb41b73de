#pragma once
// The scene's render step: the world through the main camera (sprites, lines, particles,
// sorted by layer and order), the post effects of the first enabled volume and the camera's
// image passes, then the overlays (UI canvases) on top of the finished image. A frame that
// would show what the screen already shows is not drawn. Without a device it draws nothing;
// everything else (particle simulation included) still runs.
#include "engine/core/Scene.h"
#include "engine/render/PointerList.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

class Camera;
class GraphicsDevice;

// Something drawn over the world after the post effects, in screen space.
class RenderOverlay {
 public:
  virtual ~RenderOverlay() = default;
  // Draw with pipeline.BeginOverlay(...) ... pipeline.EndOverlay().
  virtual void DrawOverlay(RenderPipeline& pipeline) = 0;
};

class RenderSystem final : public SceneSystem {
 public:
  static constexpr int MAX_OVERLAYS = 16;

  RenderSystem(Scene& scene, GraphicsDevice* device);

  void OnRender() override;

  // Null without a device or when the sprite shader cannot run here.
  RenderPipeline* Pipeline() { return m_Ready ? &m_Pipeline : nullptr; }
  GraphicsDevice* Device() const { return m_Device; }

  // Overlays draw in the order added; false when the list is full.
  bool AddOverlay(RenderOverlay& overlay);
  void RemoveOverlay(RenderOverlay& overlay);

  // What the screen shows with no camera in the scene.
  Color emptyBackground = Color::black;
  // Off while nobody can see the window (minimised): frames run without drawing.
  bool drawing = true;

 private:
  // Submits the world and the overlays; the fingerprint of what they show.
  uint64_t Submit(Camera* camera);

  Scene& m_Scene;
  GraphicsDevice* m_Device;
  RenderPipeline m_Pipeline;
  CameraProjection m_FallbackCamera;
  bool m_Ready = false;
  bool m_Failed = false;
  uint64_t m_Shown = 0;     // the fingerprint of the image on screen
  bool m_Resting = false;   // the last frame drawn showed the same as the one before it
  PointerList<RenderOverlay, MAX_OVERLAYS> m_Overlays;
};

}  // namespace Engine
