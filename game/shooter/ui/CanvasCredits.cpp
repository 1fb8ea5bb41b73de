/*
 * Scrolls the credits from START_Y up to m_MinY, then leaves for the menu. Update moves the text
 * until m_EndReached is set, either by the end of the roll or by Back, and both ways finish in
 * CO_Leave. OnEnable resets position, speed and flag, so the screen can be opened again.
 */
#include "game/shooter/ui/CanvasCredits.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/shooter/ui/AnyPress.h"

namespace Vorlaine::Shooter {

void CanvasCredits::Start() {
  m_PlayerInputAction = std::make_unique<Engine::DefaultInputActions>();
  m_PlayerInputAction->UI().Enable();
  m_Cancel.Listen(*this, *m_PlayerInputAction, Core::State::CREDITS, [this] { Back(); });
}

void CanvasCredits::Fade(float alpha, float duration) {
  Engine::UI::CanvasGroup* group = m_CanvasGroup.Get();
  if (!group) return;
  // The fade-out may start while the 1 s fade-in is still running; the older one must not keep
  // writing the alpha.
  Engine::DOKill(*group);
  Engine::DOFade(*group, alpha, duration);
}

void CanvasCredits::OnEnable() {
  if (Engine::UI::CanvasGroup* group = m_CanvasGroup.Get()) {
    Engine::DOKill(*group);
    group->SetAlpha(0);
  }
  Fade(1, 1);
  m_EndReached = false;
  if (Engine::Transform* credits = m_CreditParent.Get()) credits->SetLocalPosition({0, START_Y, 0});
  m_CurrentSpeed = m_DefaultSpeed;
}

void CanvasCredits::Update() {
  Engine::Transform* credits = m_CreditParent.Get();
  if (m_EndReached || !credits) return;
  // With the default values the roll covers 1000 units, from -300 to 700, at 10 a second: about
  // 100 s.
  if (credits->LocalPosition().y >= m_MinY) {
    m_EndReached = true;
    StartCoroutine(CO_ReturnToMenu());
    return;
  }
  m_CurrentSpeed = AnyPressHeld() ? m_MaxSpeed : m_DefaultSpeed;
  credits->SetLocalPosition(credits->LocalPosition() + glm::vec3(0, m_CurrentSpeed * Engine::Time::DeltaTime(), 0));
}

void CanvasCredits::Back() {
  // One flag guards both ways out, so Back during the closing fade does not start a second one.
  if (m_EndReached) return;
  m_EndReached = true;
  StartCoroutine(CO_Leave(BACK_FADE, 0));
}

Engine::Routine CanvasCredits::CO_ReturnToMenu() {
  // The whole ending takes 3 s: 1 s of rest, 1 s of fade and 1 s of empty screen.
  co_await Engine::WaitForSeconds(1);
  co_await CO_Leave(1, 1);
}

Engine::Routine CanvasCredits::CO_Leave(float fade, float waitAfter) {
  Fade(0, fade);
  co_await Engine::WaitForSeconds(fade + waitAfter);
  if (Core::GameManager::Instance) Core::GameManager::Instance->Menu();
}

}  // namespace Vorlaine::Shooter
