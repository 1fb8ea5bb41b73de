#include "game/shooter/projectiles/DestroyerBullet.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/shooter/projectiles/Damageable.h"

namespace Vorlaine::Shooter {

void DestroyerBullet::OnEnable() {
  m_Alive = true;
  m_Counter = 0;
  // Without the modifiers (no run yet) it is a plain shot: never the damage of a previous
  // launch or of the template.
  const bool superShot = SuperShotActive();
  m_Damage = superShot ? 2 * m_DefaultDamage : m_DefaultDamage;
  LaunchVisual(superShot);
  ScheduleEndOfLife();
}

void DestroyerBullet::Update() {
  if (!m_Alive) return;
  m_Counter = std::min(m_Counter + Engine::Time::DeltaTime(), 1.0f);
  Fly(m_Speed * m_SpeedCurve.Evaluate(m_Counter));
  ClampPosition();
}

void DestroyerBullet::DestroyEffect() {
  if (!m_Alive) return;
  m_Alive = false;
  const glm::vec2 center(GetTransform().Position());
  std::array<Engine::Collider2D*, 64> hit{};
  const int count = Engine::Physics2D::OverlapCircleAll(center, m_ExplosionRadius, hit);
  for (int i = 0; i < count; ++i) {
    // An earlier victim's death may have taken this one out of play.
    if (!hit[i]->IsActiveAndEnabled()) continue;
    if (auto* enemy = hit[i]->GetGameObject().GetComponent<IDamageable>()) enemy->TakeDamage(GetTransform(), m_Damage);
  }
  End(PoolType::FX_PLAYER_BULLET_DESTROYER, PoolType::BULLET_DESTROYER);
}

}  // namespace Vorlaine::Shooter
