#pragma once
// The root of a running wave: it counts kills and, at its count, asks the sequencer for the
// next wave and removes itself. Every kill of the run is reported to the most recently
// created wave (Instance), whichever wave spawned the enemy.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vorlaine::Shooter {

class WaveInfo : public Engine::Component {
 public:
  static inline WaveInfo* Instance = nullptr;

  WaveInfo() { Instance = this; }
  ~WaveInfo() override {
    if (Instance == this) Instance = nullptr;
  }

  int m_EnemyCount = 1;
  // A boss's wave: only the boss's death counts. An enemy left over from the waves before
  // could otherwise end it before the boss appears, and a run with no wave after it would
  // never end.
  bool m_BossWave = false;
  int m_EnemyKilled = 0;
  bool m_WaveCreated = false;
  Engine::Event<> OnEnemyKilled;

  void Awake() override;
  void IncreaseEnemyKilledCount();
};

}  // namespace Vorlaine::Shooter
