#pragma once
// A blade that only spins in place: the shuriken skill's holder carries it around the ship
// and destroys it with itself. Hits, its life time and the menu never end it.
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class ShurikenBullet : public BulletBehaviour {
 public:
  float m_RotationSpeed = 500;

  void Update() override;
  void DestroyEffect() override {}
};

}  // namespace Vorlaine::Shooter
