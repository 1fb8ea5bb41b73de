#pragma once
// A worm bullet: it waits on the worm's head until its delay is over, then flies straight
// along its right axis at its own speed (the light-speed modifiers do not slow it) and goes
// back to its pool 3 s after it was launched, or at once if the worm is gone.
#include "game/shooter/bosses/BossBullet.h"

namespace Vorlaine::Shooter {

class WormBulletBehaviour : public BossBullet {
 public:
  static constexpr float LIFETIME = 3;

  Engine::Ref<Engine::Transform> m_Boss;

  void OnEnable() override;
  void Update() override;
  void ReturnToPool() override;

  // Colours the bullet and makes it wait on `boss`.
  void Initialise(Engine::Transform& boss);
  using EnemyBullet::Launch;
  void Launch(float delay);
  void Launch() override;
};

}  // namespace Vorlaine::Shooter
