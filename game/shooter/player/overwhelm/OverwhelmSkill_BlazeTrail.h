#pragma once
// While the ship is overwhelmed it drops a burning trail piece every m_CoolDown seconds
// where it flies; the pieces (BLAZE_TRAIL pool) burn the enemies that cross them.
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Vorlaine::Shooter {

class OverwhelmSkill_BlazeTrail : public BaseOverwhelmSkill {
 public:
  bool m_Active = false;
  float m_CoolDown = 0.4f;
  float m_Counter = 0;

  void StopOverwhelmSkill() override;
  void TriggerOverwhelmSkill() override;
  void Update() override;
};

}  // namespace Vorlaine::Shooter
