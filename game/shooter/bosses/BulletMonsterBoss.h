#pragma once
// The Monster's bullet (pool BULLET_BOSS_MONSTER): it pops in white and takes the enemy
// colour, waits where it was placed, then flies straight out along its own up axis (away
// from the monster, not at the ship), at the light-speed modifier's pace. The monster hands
// itself over as the launcher, so its bullets go with it when the run ends or is left.
#include "game/shooter/bosses/BossBullet.h"

namespace Vorlaine::Shooter {

class BulletMonsterBoss : public BossBullet {
 public:
  static constexpr float COLOR_DURATION = 0.3f;
  static constexpr float GROWTH = 0.4f;

  void OnEnable() override;
  void Launch(float delay, EnemyBehaviour* enemy, Engine::Transform* transformTarget) override;
  void ReturnToPool() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
