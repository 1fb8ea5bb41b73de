#include "game/shooter/enemies/WaveInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WavePart.h"

namespace Vorlaine::Shooter {

void WaveInfo::Awake() {
  // Counting from creation rather than from the first frame: the wave is current as soon as
  // it exists, so a kill in the frame that created it counts for it instead of being lost.
  Listen(OnEnemyKilled, [this] { IncreaseEnemyKilledCount(); });
}

bool WaveInfo::AwaitsContent() const {
  for (const Engine::Transform* child : GetTransform().Children())
    if (const auto* part = child->GetGameObject().GetComponent<WavePart>(); part && part->m_Awaited && !part->m_Spawn) return true;
  return false;
}

void WaveInfo::IncreaseEnemyKilledCount() {
  ++m_EnemyKilled;
  // A kill before the boss has come cannot end the boss's wave; the boss's own kill will.
  if (m_EnemyKilled < m_EnemyCount || m_WaveCreated || AwaitsContent()) return;
  m_WaveCreated = true;
  if (EnemyManager::Instance) EnemyManager::Instance->CreateWave();
  GetScene().Destroy(GetGameObject());
}

}  // namespace Vorlaine::Shooter
