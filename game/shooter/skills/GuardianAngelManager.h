#pragma once
// Answers, once per hit, whether the guardian angel saves the ship from losing a life.
#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace Vorlaine::Shooter::Skills {

class GuardianAngelManager : public Engine::Component {
 public:
  static inline GuardianAngelManager* Instance = nullptr;

  GuardianAngelManager() { Instance = this; }
  ~GuardianAngelManager() override {
    if (Instance == this) Instance = nullptr;
  }

  float m_SpawnChance = 0;
  float SpawnChance() const { return m_SpawnChance; }
  void SetSpawnChance(float chance) { m_SpawnChance = chance; }

  bool Activate() const { return m_SpawnChance > static_cast<float>(Engine::Random::ChanceRoll()); }
};

}  // namespace Vorlaine::Shooter::Skills
