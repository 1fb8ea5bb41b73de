/*
 * Animates one tail wholly through tweens, with no per-frame code. The head slides on its local y
 * axis while the rotator above it turns, so reach and sweep are independent. Start copies the
 * palette colour into m_DefaultColor, which ResetAttackColor later fades back to, so the colour
 * has to be set before the first attack ends.
 */
#include "game/shooter/bosses/UrsinTail.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"

namespace Vorlaine::Shooter {

void UrsinTail::Start() {
  if (Engine::GameObject* head = m_TailHead.Get()) {
    Engine::Transform& t = head->GetTransform();
    t.SetLocalScale(glm::vec3(0));
    Engine::DOScale(t, HEAD_SCALE, HEAD_GROWTH).SetDelay(HEAD_GROWTH_DELAY).SetEase(Engine::Ease::OutBack);
  }
  if (DAManager::Instance) m_DefaultColor = DAManager::Instance->SecondColor;
  if (Engine::SpriteRenderer* warning = m_SpriteAttack.Get()) warning->SetColor(m_DefaultColor);
  if (Engine::SpriteRenderer* tail = m_Tail.Get()) tail->SetColor(m_DefaultColor);
  for (const auto& ref : m_ColoredLineRenderer)
    if (Engine::LineRenderer* line = ref.Get()) line->SetColors(m_DefaultColor, m_DefaultColor);
}

void UrsinTail::Launch(float delay) {
  Engine::GameObject* head = m_TailHead.Get();
  if (!head) return;
  Engine::Transform& t = head->GetTransform();
  // Ends earlier tweens on the head so that two moves do not fight over its position.
  Engine::DOKill(t);
  Engine::DOShakePosition(t, TREMBLE_DURATION, TREMBLE_STRENGTH, TREMBLE_VIBRATO, TREMBLE_RANDOMNESS, false, true).SetDelay(delay);
  // With delay = 1 the tremble runs from 1 to 1.2 s, the head travels from 1.5 to 2.5 s, and the
  // screen shakes on arrival.
  Engine::DOLocalMoveY(t, m_MaxDistance, REACH_DURATION)
      .SetDelay(delay + REACH_DELAY)
      .SetEase(Engine::Ease::OutBack)
      .OnComplete([] {
        if (Shaker::Instance) Shaker::Instance->SimpleShake();
      });
}

void UrsinTail::Attack() {
  if (Engine::SpriteRenderer* warning = m_SpriteAttack.Get()) {
    Engine::DOKill(*warning);
    Engine::DOColor(*warning, m_AttackColor, WARNING);
  }
  Engine::Transform* rotator = m_Rotator.Get();
  if (!rotator) return;
  const glm::vec3 angles = rotator->LocalEulerAngles();
  // The target is a full 360 degrees past the current angle, and FastBeyond360 keeps the whole
  // turn; a shortest-path rotation would see no difference and stay still. The sweep runs from 0.5
  // to 5.5 s after the call, then the warning fades out.
  Engine::DOLocalRotate(*rotator, {angles.x, angles.y, angles.z + 360}, SWEEP, Engine::RotateMode::FastBeyond360)
      .SetDelay(WARNING)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([this] { ResetAttackColor(); });
}

void UrsinTail::ResetAttackColor() {
  Engine::SpriteRenderer* warning = m_SpriteAttack.Get();
  if (!warning) return;
  Engine::DOKill(*warning);
  Engine::DOColor(*warning, m_DefaultColor, WARNING);
}

void UrsinTail::Reset() {
  if (Engine::GameObject* head = m_TailHead.Get()) {
    Engine::Transform& t = head->GetTransform();
    Engine::DOKill(t);
    // Heads for the same local y as Launch but at once, without the tremble or the closing shake.
    Engine::DOLocalMoveY(t, m_MaxDistance, REACH_DURATION).SetEase(Engine::Ease::OutBack);
  }
  ResetAttackColor();
}

}  // namespace Vorlaine::Shooter
