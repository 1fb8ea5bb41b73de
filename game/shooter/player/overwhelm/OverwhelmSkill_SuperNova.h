#pragma once
// The overwhelm state sets off a nova round the ship: 20 damage to every enemy or boss
// collider within m_RepulsionRadius.
#include "engine/core/ObjectTemplate.h"
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Vorlaine::Shooter {

class OverwhelmSkill_SuperNova : public BaseOverwhelmSkill {
 public:
  static constexpr int DAMAGE = 20;

  Engine::ObjectTemplate m_PS_Explosion;
  float m_RepulsionRadius = 3;

  void StopOverwhelmSkill() override {}
  void TriggerOverwhelmSkill() override;
};

}  // namespace Vorlaine::Shooter
