#pragma once
// Base of the ship's super-skills: the object the ship's configuration names, made anew
// under the ship at every run start. It triggers when the overwhelm state begins and stops
// when it ends (also raised when play is left), and stops when it is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vorlaine::Shooter {

class BaseOverwhelmSkill : public Engine::Component {
 public:
  virtual void StopOverwhelmSkill() = 0;
  virtual void TriggerOverwhelmSkill() = 0;

  void Start() override;
  void OnDestroy() override;

 protected:
  Engine::Connection m_OnOverHeat;
  Engine::Connection m_OnEndOverHeat;
};

}  // namespace Vorlaine::Shooter
