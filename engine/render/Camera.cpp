/*
 * Enabling a camera puts it in the camera list of its scene's registry and disabling takes it out,
 * so the main-camera lookup, which reads that list, finds enabled cameras only.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace Engine {

Camera* Camera::Main() { return Scene::Active() ? MainOf(*Scene::Active()) : nullptr; }

Camera* Camera::MainOf(const Scene& scene) {
  const auto& cameras = RenderRegistry::For(scene).Cameras();
  for (Camera* c : cameras)
    if (c->GetGameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

glm::vec3 Camera::ViewPosition() const { return GetTransform().Position(); }
glm::quat Camera::ViewRotation() const { return GetTransform().Rotation(); }

// The list holds the pointer, so a pass must be removed before it is destroyed.
bool Camera::AddImagePass(ImagePass& pass) { return m_Passes.Add(&pass); }
void Camera::RemoveImagePass(ImagePass& pass) { m_Passes.Remove(&pass); }

void Camera::OnEnable() { RenderRegistry::Add(RenderRegistry::For(GetScene()).m_Cameras, this); }
void Camera::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(GetScene()).m_Cameras, this); }

}  // namespace Engine
