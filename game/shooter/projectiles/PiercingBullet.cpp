/*
 * Moves the bullet without the base class's spin and ends it with its own effect and pool.
 */
#include "game/shooter/projectiles/PiercingBullet.h"

namespace Vorlaine::Shooter {

void PiercingBullet::Update() {
  if (!m_Alive) return;
  Fly(m_Speed);
  ClampPosition();
}

void PiercingBullet::DestroyEffect() {
  if (!m_Alive) return;
  m_Alive = false;
  End(PoolType::FX_PIERCING_BULLET, PoolType::PIERCING_BULLET);
}

}  // namespace Vorlaine::Shooter
