#pragma once
// On-screen joysticks on a 1920x1080 canvas (one canvas unit per pixel), built the way the
// editor would: fields set before the objects wake.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/MovableVirtualJoystick.h"
#include "game/controls/StretchableJoystick.h"

namespace JoystickRig {

inline Engine::GameObject& Canvas(Engine::Scene& scene) {
  Engine::UI::Canvas::SetScreenSize({1920, 1080});
  Engine::GameObject& o = scene.CreateObject("Canvas");
  o.AddComponent<Engine::UI::Canvas>().UpdateLayout();
  return o;
}

// A touch zone covering anchorsMin..anchorsMax of the screen, inactive until Activate.
inline Engine::GameObject& Zone(Engine::Scene& scene, Engine::GameObject& canvas, const char* name, glm::vec2 anchorMin,
                                glm::vec2 anchorMax) {
  Engine::GameObject& zone = scene.CreateObject(name, &canvas.GetTransform());
  zone.SetActive(false);
  auto& rt = Engine::UI::RequireRectTransform(zone);
  rt.SetAnchors(anchorMin, anchorMax);
  rt.SetOffsetMin({0, 0});
  rt.SetOffsetMax({0, 0});
  return zone;
}

struct Movable {
  Engine::GameObject* zone;
  Parlwick::Controls::MovableVirtualJoystick* joystick;
  Engine::UI::RectTransform* base;
  Engine::UI::RectTransform* knob;
};

// A base of `diameter` anchored at the zone's centre, a knob inside it.
inline Movable MovableJoystick(Engine::Scene& scene, Engine::GameObject& canvas, const char* name, glm::vec2 anchorMin,
                               glm::vec2 anchorMax, float diameter, bool moveOnAnchor, bool followOutside,
                               bool resetOnRelease = false) {
  Movable m;
  m.zone = &Zone(scene, canvas, name, anchorMin, anchorMax);
  Engine::GameObject& base = scene.CreateObject(std::string(name) + "Base", &m.zone->GetTransform());
  m.base = &Engine::UI::RequireRectTransform(base);
  m.base->SetSizeDelta({diameter, diameter});
  base.AddComponent<Engine::UI::Image>().SetRaycastTarget(false);
  Engine::GameObject& knob = scene.CreateObject(std::string(name) + "Knob", &base.GetTransform());
  m.knob = &Engine::UI::RequireRectTransform(knob);
  m.knob->SetSizeDelta({diameter * 0.4f, diameter * 0.4f});
  knob.AddComponent<Engine::UI::Image>().SetRaycastTarget(false);
  m.joystick = &m.zone->AddComponent<Parlwick::Controls::MovableVirtualJoystick>();
  m.joystick->m_Joystick = m.base;
  m.joystick->m_Stick = m.knob;
  m.joystick->m_MoveJoystickOnAnchor = moveOnAnchor;
  m.joystick->m_MoveJoystickWhenOutsideCircle = followOutside;
  m.joystick->m_ResetPositionOnRelease = resetOnRelease;
  m.zone->SetActive(true);
  return m;
}

}  // namespace JoystickRig
