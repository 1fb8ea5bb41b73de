/*
 * Times the save notice with delays that all count from Start, and turns the spinner each frame.
 */
#include "game/shooter/ui/CanvasSave.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Vorlaine::Shooter {

void CanvasSave::Start() {
  if (Engine::UI::CanvasGroup* group = m_Group.Get()) {
    group->SetAlpha(0);
    Engine::DOFade(*group, 1.0f, 0.6f).SetDelay(0.5f);
    // Visible by 1.1 s, it fades from 2.4 s to 3 s, just as OnChangeScene is raised.
    Engine::DOFade(*group, 0.0f, 0.6f).SetDelay(2.4f);
  }
  Invoke("ChangeScene", CHANGE_SCENE_DELAY, [this] { OnChangeScene.Raise(); });
}

void CanvasSave::Update() {
  Engine::Transform* spinner = m_Loading.Get();
  if (!spinner) return;
  // Scaling by frame time keeps one turn at 3 s: at 60 frames a second each step is 2 degrees.
  spinner->SetLocalRotation(spinner->LocalRotation() * Engine::Quaternions::Euler({0, 0, SPIN_SPEED * Engine::Time::DeltaTime()}));
}

}  // namespace Vorlaine::Shooter
