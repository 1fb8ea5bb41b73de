#pragma once
// A boss fight where a ship's run meets it: the run starts at the boss's wave and plays
// until the boss has made its entrance; kills and new waves are counted from then on.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/shooter/bosses/ExplosionBoss.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/skills/Library.h"
#include "support/WaveFixture.h"

class BossWaveFixture : public WaveFixture {
 protected:
  static constexpr float FRAME = 1.0f / 60;
  static constexpr int MOLE = 2;
  static constexpr int WAR_MACHINE = 4;
  static constexpr int LEGEND = 5;

  // The boss of `ship`'s wave `wave`, 1.5 s after it showed up (its banner is up).
  template <class Boss>
  Boss& BossOfWave(int wave, int ship) {
    StartRunAtWave(wave, ship);
    Boss& boss = PlayUntilSpawned<Boss>();
    Play(1.5f);
    Vorlaine::Shooter::WaveInfo::Instance->OnEnemyKilled.Subscribe([this] { ++m_Kills; });
    sequencer().OnNewWave.Subscribe([this](int w) { m_NewWaves.push_back(w); });
    return boss;
  }

  // For tests that watch a fight for long: the ship standing in it would lose the run.
  static void ShieldTheShip() { Vorlaine::Shooter::Skills::Library::Instance->Immortal = true; }

  // True when no collider of `o` or below it can be touched.
  static bool Untouchable(const Engine::GameObject& o) {
    std::vector<Engine::Collider2D*> colliders;
    o.GetComponentsInChildren(colliders, true);
    for (const Engine::Collider2D* c : colliders)
      if (c->Enabled()) return false;
    return !colliders.empty();
  }

  static bool Exploding(const Engine::GameObject& o) {
    return o.GetComponentInChildren<Vorlaine::Shooter::ExplosionBoss>() != nullptr;
  }

  int m_Kills = 0;
  std::vector<int> m_NewWaves;
};
