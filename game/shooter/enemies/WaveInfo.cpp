#include "game/shooter/enemies/WaveInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shooter/enemies/EnemyManager.h"

namespace Vorlaine::Shooter {

void WaveInfo::Awake() {
  // Counting from creation rather than from the first frame: the wave is current as soon as
  // it exists, so a kill in the frame that created it counts for it instead of being lost.
  Listen(OnEnemyKilled, [this] { IncreaseEnemyKilledCount(); });
}

void WaveInfo::IncreaseEnemyKilledCount() {
  ++m_EnemyKilled;
  if (m_EnemyKilled < m_EnemyCount || m_WaveCreated) return;
  m_WaveCreated = true;
  if (EnemyManager::Instance) EnemyManager::Instance->CreateWave();
  GetScene().Destroy(GetGameObject());
}

}  // namespace Vorlaine::Shooter
