#pragma once
// A piece of the blaze trail: a patch of fire that stays where the ship dropped it, burns
// every enemy that crosses it (a bullet that is never used up) and dies down over its life
// time. It goes back to the BLAZE_TRAIL pool then, or at once when the run ends or is left.
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class BlazeTrailPiece : public BulletBehaviour {
 public:
  static constexpr float FLICKER_SPEED = 90;

  float m_Age = 0;

  void OnEnable() override;
  void Update() override;
  void Behave(Core::State state) override;
  void DestroyEffect() override;
};

}  // namespace Vorlaine::Shooter
