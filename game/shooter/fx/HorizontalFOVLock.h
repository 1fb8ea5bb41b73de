#pragma once
// Keeps the horizontal extent of the camera's view the same on every screen shape, and is
// the camera's zoom control: the rig zooms by setting HorizontalSize.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Vorlaine::Shooter {

class HorizontalFOVLock : public Engine::Component {
 public:
  float m_HorizontalFoV = 45;
  float m_HorizontalSize = 10;
  bool m_UseReferenceRatio = false;
  glm::vec2 m_ReferenceRatio{1080, 1920};

  float HorizontalSize() const { return m_HorizontalSize; }
  // Stores the value and applies it.
  void SetHorizontalSize(float size);

  void Refresh();

  void Awake() override;
  // A resized window changes the aspect; the view is fitted again.
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Camera> m_Camera;
  float m_AppliedAspect = 0;
};

}  // namespace Vorlaine::Shooter
