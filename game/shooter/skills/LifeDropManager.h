#pragma once
// Rolls, at each wave enemy's death, whether it leaves a life pick-up. One pick-up at a time,
// none while the ship is at full life, and none for a ship that has lost its last life (a
// blast on the fatal hit must not bring it back).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Vorlaine::Shooter::Skills {

class LifeDropManager : public Engine::Component {
 public:
  static inline LifeDropManager* Instance = nullptr;

  LifeDropManager() { Instance = this; }
  ~LifeDropManager() override {
    if (Instance == this) Instance = nullptr;
  }

  Engine::ObjectTemplate m_LifePrefab;
  Engine::Ref<Engine::GameObject> m_LifeInstance;
  float m_SpawnChance = 0;

  float SpawnChance() const { return m_SpawnChance; }
  void SetSpawnChance(float chance) { m_SpawnChance = chance; }

  void DropLife(glm::vec3 position);
  // The chance roll: a whole number from 0 to 100 drawn, below the chance.
  bool ComputeIfCanCreateLife() const;
};

}  // namespace Vorlaine::Shooter::Skills
