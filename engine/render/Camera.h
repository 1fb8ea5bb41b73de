#pragma once
// The camera component: a CameraProjection that sits where its transform is. The render
// system draws the world through the main camera, then the camera's image passes.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/PointerList.h"

namespace Engine {

class ImagePass;
class Scene;

class Camera final : public Component, public CameraProjection {
 public:
  static constexpr int MAX_IMAGE_PASSES = 8;

  // The active scene's main camera: the first enabled camera tagged "MainCamera", else the
  // first enabled camera; null when there is none.
  static Camera* Main();
  static Camera* MainOf(const Scene& scene);

  glm::vec3 ViewPosition() const override;
  glm::quat ViewRotation() const override;

  const Color& BackgroundColor() const { return m_BackgroundColor; }
  void SetBackgroundColor(const Color& color) { m_BackgroundColor = color; }

  // Full-screen passes over this camera's image, in the order added (false when full).
  bool AddImagePass(ImagePass& pass);
  void RemoveImagePass(ImagePass& pass);
  int ImagePassCount() const { return m_Passes.Count(); }
  ImagePass& GetImagePass(int index) const { return *m_Passes[index]; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color m_BackgroundColor = Color::black;
  PointerList<ImagePass, MAX_IMAGE_PASSES> m_Passes;
};

}  // namespace Engine
