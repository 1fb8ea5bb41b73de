#include "game/content/ArenaControls.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/MovableVirtualJoystick.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;

constexpr float BASE_DIAMETER = 260;
constexpr float KNOB_DIAMETER = 110;

Parlwick::Controls::MovableVirtualJoystick& Joystick(Engine::Scene& scene, GameObject& canvas, const char* name,
                                                     glm::vec2 anchorMin, glm::vec2 anchorMax) {
  GameObject& zone = scene.CreateObject(name, &canvas.GetTransform());
  // Fields first, then it wakes: the joystick reads them when it starts.
  zone.SetActive(false);
  auto& area = Engine::UI::RequireRectTransform(zone);
  area.SetAnchors(anchorMin, anchorMax);
  area.SetOffsetMin({0, 0});
  area.SetOffsetMax({0, 0});

  GameObject& base = scene.CreateObject(std::string(name) + "Base", &zone.GetTransform());
  Engine::UI::RequireRectTransform(base).SetSizeDelta({BASE_DIAMETER, BASE_DIAMETER});
  auto& ring = base.AddComponent<Engine::UI::Image>();
  ring.SetSprite(Engine::Sprite::Ring(1, 0.9f));
  ring.SetColor(Engine::Color(1, 1, 1, 0.18f));
  ring.SetRaycastTarget(false);

  GameObject& knob = scene.CreateObject(std::string(name) + "Knob", &base.GetTransform());
  Engine::UI::RequireRectTransform(knob).SetSizeDelta({KNOB_DIAMETER, KNOB_DIAMETER});
  auto& dot = knob.AddComponent<Engine::UI::Image>();
  dot.SetSprite(Engine::Sprite::Circle(1));
  dot.SetColor(Engine::Color(1, 1, 1, 0.25f));
  dot.SetRaycastTarget(false);

  auto& joystick = zone.AddComponent<Parlwick::Controls::MovableVirtualJoystick>();
  joystick.m_Joystick = Engine::UI::RequireRectTransform(base);
  joystick.m_Stick = Engine::UI::RequireRectTransform(knob);
  joystick.m_MoveJoystickOnAnchor = true;
  joystick.m_MoveJoystickWhenOutsideCircle = true;
  joystick.m_ResetPositionOnRelease = true;
  zone.SetActive(true);
  return joystick;
}

}  // namespace

ArenaControls AddArenaControls(Engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("ControlsCanvas");
  canvas.AddComponent<Engine::UI::Canvas>();
  return {&Joystick(scene, canvas, "Movement", {0, 0}, {0.5f, 1}), &Joystick(scene, canvas, "Aim", {0.5f, 0}, {1, 1})};
}

}  // namespace Vorlaine::Content
