/*
 * Spins the blade while alive, without moving or bounds-checking it.
 */
#include "game/shooter/projectiles/ShurikenBullet.h"

namespace Vorlaine::Shooter {

void ShurikenBullet::Update() {
  if (m_Alive) Spin(m_RotationSpeed);
}

}  // namespace Vorlaine::Shooter
