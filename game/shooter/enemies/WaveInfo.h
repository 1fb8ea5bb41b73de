#pragma once
// The root of a running wave: it counts kills and, at its count, asks the sequencer for the
// next wave and removes itself. Every kill of the run is reported to the most recently
// created wave (Instance), whichever wave spawned the enemy. A wave holding a boss does
// not end before the boss has come (WavePart::m_Awaited): the kill of a leftover enemy on
// its way in would have removed the wave with the boss's part, and the run would stall.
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
  int m_EnemyKilled = 0;
  bool m_WaveCreated = false;
  Engine::Event<> OnEnemyKilled;

  void Awake() override;
  void IncreaseEnemyKilledCount();

 private:
  // One of its parts holds content the wave must wait for, not spawned yet.
  bool AwaitsContent() const;
};

}  // namespace Vorlaine::Shooter
