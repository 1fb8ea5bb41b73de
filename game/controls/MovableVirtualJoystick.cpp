/*
 * Turns a press and the drag after it into a direction of length 0 to 1 and moves the base and
 * knob to match. PressAt measures the anchor again, records the press point and raises the pressed
 * event; MoveTo then works out the direction from that point, and Update or ManualUpdate hands it
 * to listeners while the drag lasts. EndPress resets through Release and raises the released
 * event. MoveTo does nothing until Awake has set a radius above zero.
 */
#include "game/controls/MovableVirtualJoystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "game/util/NonDrawingGraphic.h"

namespace Parlwick::Controls {

using Engine::UI::RectTransform;

namespace {
constexpr float MIN_DISTANCE = 0.00001f;
}

glm::vec2 AnchorInZone(RectTransform& zone, const RectTransform& joystick) {
  // The zone's corners depend on the screen: lay the canvas out to it first.
  if (auto* canvas = zone.GetGameObject().GetComponentInParent<Engine::UI::Canvas>()) canvas->UpdateLayout();
  else zone.ApplyLayout();
  glm::vec3 corners[4];  // bottom left, top left, top right, bottom right
  zone.GetWorldCorners(corners);
  const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
  // With a zone from x 100 to 500 and an anchorMin.x of 0.25 the result is x 200.
  return {left + (right - left) * Engine::Mathf::Clamp01(joystick.AnchorMin().x),
          bottom + (top - bottom) * Engine::Mathf::Clamp01(joystick.AnchorMin().y)};
}

void MovableVirtualJoystick::Awake() {
  if (!GetGameObject().GetComponent<Widgets::NonDrawingGraphic>()) GetGameObject().AddComponent<Widgets::NonDrawingGraphic>();
  if (!m_Joystick || !m_Stick) {
    Engine::Log::Error("MovableVirtualJoystick", "'{}' has no base or knob set; it reports no direction",
                       GetGameObject().Name());
    return;
  }
  ComputeAnchor();
  m_MaxRadius = m_Joystick->GetRect().width * 0.5f;
}

void MovableVirtualJoystick::Start() {
  if (m_Joystick) m_StartPosition = m_Joystick->AnchoredPosition();
}

void MovableVirtualJoystick::ComputeAnchor() {
  m_Anchor = AnchorInZone(Engine::UI::RequireRectTransform(GetGameObject()), *m_Joystick);
}

glm::vec2 MovableVirtualJoystick::Scale() const {
  const glm::vec3 s = GetTransform().LossyScale();
  return {s.x, s.y};
}

void MovableVirtualJoystick::PressAt(glm::vec2 position) {
  if (!m_Joystick || !m_Stick) return;
  // The screen may have been resized since the zone was laid out.
  ComputeAnchor();
  AnchorOnScreen(position);
  OnJoystickPressed.Raise();
}

void MovableVirtualJoystick::AnchorOnScreen(glm::vec2 p) {
  if (!m_Joystick) return;
  const glm::vec2 s = Scale();
  m_AnchorPosition = p / s;
  // An anchored position counts from the anchor point, so that is taken off: a press at pixel 600
  // with scale 2 and anchor 200 gives 300 - 100 = 200.
  if (m_MoveJoystickOnAnchor) m_Joystick->SetAnchoredPosition(m_AnchorPosition - m_Anchor / s);
  m_IsDragging = true;
}

void MovableVirtualJoystick::MoveTo(glm::vec2 p) {
  if (!m_Joystick || !m_Stick || m_MaxRadius <= 0) return;
  const glm::vec2 s = Scale();
  glm::vec2 d = p / s - m_AnchorPosition;
  const float length = glm::length(d);
  // A finger still on the press point has no direction; dividing by its zero length would give
  // NaN.
  const glm::vec2 u = length <= MIN_DISTANCE ? glm::vec2(0) : d / length;
  float r = length / m_MaxRadius;
  // With a radius of 50 and the finger 80 units out, r is 1.6: following moves the press point 30
  // units toward the finger, and either way the direction is cut to length 1 and the knob to 50
  // units.
  if (r >= 1) {
    // Drag the circle along so the finger sits on its rim.
    if (m_MoveJoystickWhenOutsideCircle) AnchorOnScreen((u * (length - m_MaxRadius) + m_AnchorPosition) * s);
    r = 1;
    d = u * m_MaxRadius;
  }
  m_NormalizedDirection = u * r;
  m_Stick->SetAnchoredPosition(d);
}

void MovableVirtualJoystick::EndPress() {
  Release();
  OnJoystickReleased.Raise();
}

// Raises no event, so OnDisable ends a drag without OnJoystickReleased.
void MovableVirtualJoystick::Release() {
  if (m_Stick) m_Stick->SetAnchoredPosition({0, 0});
  m_IsDragging = false;
  m_NormalizedDirection = {0, 0};
  if (m_ResetPositionOnRelease && m_Joystick) m_Joystick->SetAnchoredPosition(m_StartPosition);
}

void MovableVirtualJoystick::Update() {
  if (m_AutoUpdate && m_IsDragging) OnJoystickMove.Raise(m_NormalizedDirection);
}

void MovableVirtualJoystick::ManualUpdate() {
  if (m_IsDragging) OnJoystickMove.Raise(m_NormalizedDirection);
}

void MovableVirtualJoystick::OnDisable() {
  if (m_IsDragging) Release();
}

}  // namespace Parlwick::Controls
