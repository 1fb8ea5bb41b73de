/*
 * Derives the camera's vertical size or vertical field of view from a wanted horizontal one and
 * the current aspect. Awake, a new size and a changed aspect all end in Refresh, which records the
 * aspect it used so that LateUpdate can tell when to run it again.
 */
#include "game/shooter/fx/HorizontalFOVLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Vorlaine::Shooter {

void HorizontalFOVLock::Awake() {
  m_Camera = GetGameObject().GetComponent<Engine::Camera>();
  if (!m_Camera) Engine::Log::Warning("HorizontalFOVLock", "no camera on \"{}\"; the view is not fitted", GetGameObject().Name());
  Refresh();
}

void HorizontalFOVLock::SetHorizontalSize(float size) {
  m_HorizontalSize = size;
  Refresh();
}

void HorizontalFOVLock::Refresh() {
  Engine::Camera* camera = m_Camera.Get();
  if (!camera) return;
  const float aspect = camera->Aspect();
  m_AppliedAspect = aspect;
  const float r = m_ReferenceRatio.y != 0 ? m_ReferenceRatio.x / m_ReferenceRatio.y : 0;
  // On screens wider than the reference the width may grow instead: with 1080:1920 (0.5625) and
  // size 10, a 16:9 window gets 10 / 0.5625 = 17.8, not 5.6. A zero y makes r 0, which turns the
  // reference off.
  const bool useReference = m_UseReferenceRatio && r > 0 && aspect > r;
  const float ratio = useReference ? r : aspect;
  if (camera->Orthographic()) {
    camera->SetOrthographicSize(m_HorizontalSize / ratio);
  } else {
    camera->SetFieldOfView(Engine::CameraProjection::HorizontalToVerticalFieldOfView(m_HorizontalFoV, ratio));
  }
}

void HorizontalFOVLock::LateUpdate() {
  if (Engine::Camera* camera = m_Camera.Get(); camera && camera->Aspect() != m_AppliedAspect) Refresh();
}

}  // namespace Vorlaine::Shooter
