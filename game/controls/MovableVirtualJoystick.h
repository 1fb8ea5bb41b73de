#pragma once
// A joystick base and knob that appear where the finger lands. Its own rectangle is the
// touch zone; the direction grows with the drag up to length 1 at the rim of the base
// (radius: half the base's width). Optionally the base follows the finger past the rim.
// Positions are canvas units: screen pixels divided by the zone's lossy scale.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/IJoystick.h"
#include "game/controls/JoystickPointerHandler.h"

namespace Parlwick::Controls {

class MovableVirtualJoystick : public Engine::Component, public IJoystick, public JoystickPointerHandler {
 public:
  Engine::Ref<Engine::UI::RectTransform> m_Joystick;  // the base
  Engine::Ref<Engine::UI::RectTransform> m_Stick;     // the knob, a child of the base
  bool m_MoveJoystickOnAnchor = false;
  bool m_MoveJoystickWhenOutsideCircle = false;
  bool m_AutoUpdate = true;
  bool m_ResetPositionOnRelease = false;
  glm::vec2 m_Anchor{0};
  glm::vec2 m_AnchorPosition{0};
  float m_MaxRadius = 0;
  glm::vec2 m_NormalizedDirection{0};
  glm::vec2 m_StartPosition{0};
  bool m_IsDragging = false;

  Engine::Event<> OnJoystickPressed;
  Engine::Event<glm::vec2> OnJoystickMove;
  Engine::Event<> OnJoystickReleased;

  glm::vec2 NormalizedDirection() const override { return m_NormalizedDirection; }
  glm::vec3 NormalizedDirection3D() const override { return {m_NormalizedDirection.x, 0, m_NormalizedDirection.y}; }
  bool IsDragging() const { return m_IsDragging; }

  void AnchorOnScreen(glm::vec2 pixelPosition);
  void MoveTo(glm::vec2 pixelPosition);
  void Release();
  // Raises OnJoystickMove now, for owners that turned m_AutoUpdate off.
  void ManualUpdate();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 protected:
  void PressAt(glm::vec2 position) override;
  void DragTo(glm::vec2 position) override { MoveTo(position); }
  void EndPress() override;

 private:
  glm::vec2 Scale() const;
  void ComputeAnchor();
};

// The world position of `joystick`'s anchor point inside `zone`: the zone's world corners
// weighted by the joystick rectangle's anchorMin (clamped to 0..1).
glm::vec2 AnchorInZone(Engine::UI::RectTransform& zone, const Engine::UI::RectTransform& joystick);

}  // namespace Parlwick::Controls
