/*
 * Decides on a life pick-up and spawns it, testing the ship's state before the random roll.
 */
#include "game/shooter/skills/LifeDropManager.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter::Skills {

// A chance of 25 wins on rolls 0 to 24; a chance of 0 never wins.
bool LifeDropManager::ComputeIfCanCreateLife() const {
  return m_SpawnChance > static_cast<float>(Engine::Random::ChanceRoll());
}

void LifeDropManager::DropLife(glm::vec3 position) {
  if (m_LifeInstance) return;
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  // Without a ship or its data nothing drops.
  if (!ship || !ship->Data || ship->LifePoints() <= 0 || ship->LifePoints() >= ship->Data->LifeCount) return;
  if (!ComputeIfCanCreateLife() || !m_LifePrefab) return;
  m_LifeInstance = GetScene().Instantiate(m_LifePrefab, position);
}

}  // namespace Vorlaine::Shooter::Skills
