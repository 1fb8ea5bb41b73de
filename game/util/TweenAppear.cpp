#include "game/util/TweenAppear.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Vorlaine {

void TweenAppear::OnEnable() {
  // Enabled again before the last pop ended: start over rather than run two at once.
  if (m_Tween.IsActive()) m_Tween.Kill();
  Engine::Transform& t = GetTransform();
  t.SetLocalScale(startScale);
  m_Tween = Engine::DOScale(t, finalScale, duration).SetEase(Engine::Ease::OutBack).SetDelay(delay);
}

}  // namespace Vorlaine
