#pragma once
// A run whose first wave is one boss, spawned as the wave files spawn it, at the arena's
// middle; the boss is found once it is in the scene.
#include <string>

#include "support/ArenaFixture.h"

class BossFightFixture : public ArenaFixture {
 protected:
  // Plays until `boss` has appeared (the wave starts at 1 s, the part spawns 2 s later),
  // ship `shipIndex` flying.
  template <class B>
  B& StartFight(const std::string& boss, int shipIndex = 0) {
    UseWaves(R"({"Waves": [{"EnemyCount": 1, "Parts": [{"Position": [0, 0], "DelayBeforeLaunch": 0.5,
                "DelayBeforeAppear": 1.5, "Boss": ")" + boss + R"("}]}]})");
    content.ships.at(shipIndex).Waves = content.ships.at(0).Waves;
    StartRun(shipIndex);
    // Out of the way, and spared: these fights are about the boss.
    ship().GetTransform().SetPosition({-10, 5});
    library().Immortal = true;
    for (int frame = 0; frame < 600 && !scene.FindObjectOfType<B>(); ++frame) StepFrames(1);
    B* found = scene.FindObjectOfType<B>();
    EXPECT_NE(found, nullptr) << boss << " never appeared";
    StepFrames(1);  // it has started
    return *found;
  }

  // Seconds until `done` holds, stepping frame by frame (at most `limit` s); the time taken.
  template <class F>
  float PlayUntil(F done, float limit = 30) {
    float elapsed = 0;
    while (!done() && elapsed < limit) {
      StepFrames(1);
      elapsed += FRAME_TIME;
    }
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return elapsed;
  }

  // The objects of a pool's kind now in play.
  template <class C>
  int InPlay(PoolType type) {
    std::vector<C*> found;
    pool(type).GetGameObject().GetComponentsInChildren(found);
    return static_cast<int>(found.size());
  }

  // The wave's kill reports from now on.
  int* CountKills() {
    listening.push_back(Vorlaine::Shooter::WaveInfo::Instance->OnEnemyKilled.Subscribe([this] { ++kills; }));
    return &kills;
  }

  int kills = 0;
};
