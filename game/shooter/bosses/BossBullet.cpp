/*
 * Ties a bullet to its launcher with a reference and a flag, both cleared by ReturnToPool.
 */
#include "game/shooter/bosses/BossBullet.h"

#include "engine/core/Transform.h"

namespace Vorlaine::Shooter {

void BossBullet::RememberLauncher(Engine::Transform* launcher) {
  m_Launcher = launcher;
  m_HasLauncher = launcher != nullptr;
}

void BossBullet::ReturnToPool() {
  m_HasLauncher = false;
  m_Launcher.Reset();
}

// The flag tells a bullet that never had a launcher from one whose launcher is gone.
bool BossBullet::ReturnIfBossGone() {
  if (!m_HasLauncher || m_Launcher) return false;
  ReturnToPool();
  return true;
}

}  // namespace Vorlaine::Shooter
