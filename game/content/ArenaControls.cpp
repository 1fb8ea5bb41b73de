/*
 * Builds one canvas with two joysticks, each made of a zone, a base ring and a knob nested in that
 * order. The zone carries the joystick component, which moves the base and the knob, and a
 * JoystickFade, which asks it each frame whether it is being dragged and fades the base to match.
 * The caller gets pointers to the canvas and both sticks.
 */
#include "game/content/ArenaControls.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/MovableVirtualJoystick.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;

constexpr float BASE_DIAMETER = 260;
constexpr float KNOB_DIAMETER = 110;
// At 8 a second a full fade takes an eighth of a second.
constexpr float FADE_PER_SECOND = 8;

// A joystick shows only under the finger: it fades in while dragged and out when let go,
// so keyboard, mouse and gamepad players never see it.
class JoystickFade : public Engine::Component {
 public:
  JoystickFade(Parlwick::Controls::MovableVirtualJoystick& stick, Engine::UI::CanvasGroup& group)
      : m_Stick(stick), m_Group(group) {}
  void Update() override {
    auto* stick = m_Stick.Get();
    auto* group = m_Group.Get();
    if (!stick || !group) return;
    const float target = stick->IsDragging() ? 1.0f : 0.0f;
    // Unscaled time keeps the fade going while the game's own time is slowed or stopped.
    const float step = FADE_PER_SECOND * Engine::Time::UnscaledDeltaTime();
    const float a = group->Alpha();
    // The min and max stop the fade at its target: at 60 frames a second a step is about 0.13, so
    // 0.95 goes to 1 and not to 1.08.
    group->SetAlpha(a < target ? std::min(target, a + step) : std::max(target, a - step));
  }

 private:
  Engine::Ref<Parlwick::Controls::MovableVirtualJoystick> m_Stick;
  Engine::Ref<Engine::UI::CanvasGroup> m_Group;
};

Parlwick::Controls::MovableVirtualJoystick& Joystick(Engine::Scene& scene, GameObject& canvas, const char* name,
                                                     glm::vec2 anchorMin, glm::vec2 anchorMax) {
  GameObject& zone = scene.CreateObject(name, &canvas.GetTransform());
  // Fields first, then it wakes: the joystick reads them when it starts.
  zone.SetActive(false);
  auto& area = Engine::UI::RequireRectTransform(zone);
  // With both offsets at zero the zone covers exactly the part of the canvas between its anchors,
  // whatever the screen's size.
  area.SetAnchors(anchorMin, anchorMax);
  area.SetOffsetMin({0, 0});
  area.SetOffsetMax({0, 0});

  GameObject& base = scene.CreateObject(std::string(name) + "Base", &zone.GetTransform());
  Engine::UI::RequireRectTransform(base).SetSizeDelta({BASE_DIAMETER, BASE_DIAMETER});
  // The knob is a child of the base, so this one group fades them both. It starts at 0 to keep the
  // stick hidden from the first frame.
  auto& fade = base.AddComponent<Engine::UI::CanvasGroup>();
  fade.SetAlpha(0);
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
  zone.AddComponent<JoystickFade>(joystick, fade);
  // Only now are the base, the knob and the options all in place for the joystick's start.
  zone.SetActive(true);
  return joystick;
}

}  // namespace

// The scene owns the objects; the pointers returned are borrowed and last no longer than those
// objects do.
ArenaControls AddArenaControls(Engine::Scene& scene) {
  GameObject& canvas = scene.CreateObject("ControlsCanvas");
  canvas.AddComponent<Engine::UI::Canvas>();
  return {&canvas, &Joystick(scene, canvas, "Movement", {0, 0}, {0.5f, 1}), &Joystick(scene, canvas, "Aim", {0.5f, 0}, {1, 1})};
}

}  // namespace Vorlaine::Content
