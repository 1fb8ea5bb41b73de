/*
 * Stretches and turns one image so that it reaches from the press point toward the finger.
 * AnchorOnScreen stores the press point and shows the image, and StretchTo sets its height,
 * rotation and direction on each drag. Update runs every frame: it passes the shape to the
 * material, then either places the image or, after the release, shrinks it until it is hidden. The
 * positions are canvas units relative to the anchor that Awake measures once.
 */
#include "game/controls/StretchableJoystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "game/controls/MovableVirtualJoystick.h"
#include "game/util/NonDrawingGraphic.h"

namespace Parlwick::Controls {

namespace {
constexpr float MIN_STRETCH = 0.00001f;
constexpr float HIDE_WITHIN = 5;
constexpr float SHRINK_RATE = 10;
}  // namespace

void StretchableJoystick::Awake() {
  if (!GetGameObject().GetComponent<Widgets::NonDrawingGraphic>()) GetGameObject().AddComponent<Widgets::NonDrawingGraphic>();
  if (!m_Joystick) {
    Engine::Log::Error("StretchableJoystick", "'{}' has no image rectangle set; it reports no direction",
                       GetGameObject().Name());
    return;
  }
  m_Anchor = AnchorInZone(Engine::UI::RequireRectTransform(GetGameObject()), *m_Joystick);
  m_Image = m_Joystick->GetGameObject().GetComponent<Engine::UI::Image>();
  // The image draws with the material this joystick drives: the image's own, when it has one.
  if (m_Image && m_Image->GetMaterial()) m_Material = m_Image->GetMaterial();
  // Update writes to the material without a null check, so one is made when neither the image nor
  // the joystick has any.
  if (!m_Material) m_Material = std::make_shared<Engine::Material>();
  if (m_Image) m_Image->SetMaterial(m_Material);
  m_UnstretchedRatio = m_Material->GetFloat(SHADER_UNSTRETCHEDAREA_PROPERTYID);
}

float StretchableJoystick::_Width() const { return m_Joystick->GetRect().width; }
float StretchableJoystick::_Height() const { return m_Joystick->GetRect().height; }
void StretchableJoystick::_Height(float height) {
  m_Joystick->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, height);
}

glm::vec2 StretchableJoystick::Scale() const {
  const glm::vec3 s = m_Joystick->GetTransform().LossyScale();
  return {s.x, s.y};
}

void StretchableJoystick::AnchorOnScreen(glm::vec2 p) {
  if (!m_Joystick) return;
  const glm::vec2 s = Scale();
  m_AnchorPosition = p / s - m_Anchor / s;
  m_IsDragging = true;
  if (m_Image) m_Image->SetEnabled(true);
}

void StretchableJoystick::StretchTo(glm::vec2 p) {
  if (!m_Joystick) return;
  const glm::vec2 s = Scale();
  const glm::vec2 q = p / s - m_Anchor / s - m_AnchorPosition;
  const float length = glm::length(q);
  // One width is the unstretched image, so with a width of 100 a drag of 60 units gives a height
  // of 160, and no drag gives a square.
  _Height(length + _Width());
  m_Direction = length <= MIN_STRETCH ? glm::vec2(0) : q / length;
  // A touch that has not moved keeps the image upright.
  const glm::vec3 up = length <= MIN_STRETCH ? glm::vec3(0, 1, 0) : glm::vec3(m_Direction, 0);
  // Looking along z keeps the image flat on the canvas while its up side turns toward the finger.
  m_Joystick->GetTransform().SetRotation(Engine::Quaternions::LookRotation(glm::vec3(0, 0, 1), up));
}

void StretchableJoystick::ForceHide() {
  m_IsDragging = false;
  if (m_Image) m_Image->SetEnabled(false);
}

void StretchableJoystick::Update() {
  if (!m_Joystick) return;
  const float width = _Width();
  float height = _Height();
  if (width > 0) m_Material->SetFloat(SHADER_RATIO_PROPERTYID, height / width);
  if (!m_IsDragging && height != width) {
    // With width 100, height 200 and a frame of 0.02 s the step is 0.2 of the gap, giving 180. The
    // clamp makes a frame of 0.1 s or longer close the whole gap instead of overshooting.
    height += (width - height) * Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * SHRINK_RATE);
    _Height(height);
    if (height - width <= HIDE_WITHIN && m_Image) m_Image->SetEnabled(false);
    return;
  }
  const glm::vec3 down = m_Joystick->GetTransform().Rotation() * glm::vec3(0, -1, 0);
  // Shifts the image backward along its own axis, away from the finger: upright, with width 100
  // and a ratio of 0.5, it sits 50 units below the press point.
  m_Joystick->SetAnchoredPosition(m_AnchorPosition + glm::vec2(down.x, down.y) * width * m_UnstretchedRatio);
}

}  // namespace Parlwick::Controls
