#pragma once
// Flies straight without spinning. Whether enemies consume it is its template's
// m_DestroyOnCollision; shields end it in any case.
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class PiercingBullet : public BulletBehaviour {
 public:
  void Update() override;
  void DestroyEffect() override;
};

}  // namespace Vorlaine::Shooter
