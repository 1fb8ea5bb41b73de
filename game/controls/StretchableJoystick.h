#pragma once
// A single image stretched from the touch-down point toward the finger, reporting the unit
// direction of the stretch while the finger is down. When the finger lifts the image eases
// back to its unstretched height (ten times the gap per second of frame time) and hides
// within 5 units of it. Its material carries "_Ratio" (height over width, set every frame)
// and "_UnstretchedArea" (read once) for the shader that draws the stretched shape.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/IJoystick.h"
#include "game/controls/JoystickPointerHandler.h"

namespace Parlwick::Controls {

class StretchableJoystick : public Engine::Component, public IJoystick, public JoystickPointerHandler {
 public:
  static inline const int SHADER_RATIO_PROPERTYID = Engine::Material::PropertyToID("_Ratio");
  static inline const int SHADER_UNSTRETCHEDAREA_PROPERTYID = Engine::Material::PropertyToID("_UnstretchedArea");

  Engine::Ref<Engine::UI::RectTransform> m_Joystick;
  // The image's material (given to the image when only the joystick has one).
  std::shared_ptr<Engine::Material> m_Material;
  Engine::Ref<Engine::UI::Image> m_Image;
  glm::vec2 m_AnchorPosition{0};
  glm::vec2 m_Direction{0};
  bool m_IsDragging = false;
  float m_UnstretchedRatio = 0;
  glm::vec2 m_Anchor{0};

  glm::vec2 NormalizedDirection() const override { return m_IsDragging ? m_Direction : glm::vec2(0); }
  glm::vec3 NormalizedDirection3D() const override {
    const glm::vec2 d = NormalizedDirection();
    return {d.x, 0, d.y};
  }

  void AnchorOnScreen(glm::vec2 pixelPosition);
  void StretchTo(glm::vec2 pixelPosition);
  void Release() { m_IsDragging = false; }
  // Stops dragging and hides the image at once.
  void ForceHide();

  void Awake() override;
  void Update() override;

 protected:
  void PressAt(glm::vec2 position) override { AnchorOnScreen(position); }
  void DragTo(glm::vec2 position) override { StretchTo(position); }
  void EndPress() override { Release(); }

 private:
  float _Width() const;
  float _Height() const;
  void _Height(float height);
  glm::vec2 Scale() const;
};

}  // namespace Parlwick::Controls
