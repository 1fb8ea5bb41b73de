#pragma once
// The overwhelm state slows every enemy to a tenth of its speed (and nearly stops their
// turning) for exactly as long as it lasts, with a lens-distortion pulse, and gives all the
// dash charges back. A chime sounds half a second before the state is due to end.
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Vorlaine::Shooter {

class OverwhelmSkill_LightSpeed : public BaseOverwhelmSkill {
 public:
  static constexpr float ENEMY_SPEED = 0.1f;
  static constexpr float ENEMY_ROTATION = 0.01f;
  static constexpr float END_WARNING = 0.5f;

  void StopOverwhelmSkill() override;
  void TriggerOverwhelmSkill() override;
};

}  // namespace Vorlaine::Shooter
