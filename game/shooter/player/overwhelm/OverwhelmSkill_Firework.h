#pragma once
// The overwhelm state throws a star of mines out of the ship, evenly spaced from +x.
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Vorlaine::Shooter {

class OverwhelmSkill_Firework : public BaseOverwhelmSkill {
 public:
  int m_AmountToSpawn = 10;

  void StopOverwhelmSkill() override {}
  void TriggerOverwhelmSkill() override;
};

}  // namespace Vorlaine::Shooter
