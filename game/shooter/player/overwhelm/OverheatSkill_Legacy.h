#pragma once
// The legacy ship's super-skill changes as the run goes on: it holds one overwhelm skill at
// a time, the first 2 s into the run and the next ones when waves 4, 7, 10 and 13 begin,
// each change announced by a sound and its own burst. The skill it holds reacts to the
// gauge by itself.
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class OverheatSkill_Legacy : public BaseOverwhelmSkill {
 public:
  static constexpr float INIT_DELAY = 2;

  std::vector<Engine::ObjectTemplate> m_OverHeatSkills;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystem;
  Engine::Ref<Engine::Transform> m_Parent;

  void Start() override;
  void OnDestroy() override;

  void StopOverwhelmSkill() override { CancelInvoke(); }
  void TriggerOverwhelmSkill() override {}

  void Init() { CreateNewOverheatPower(0); }
  void ChangeOverheatSkill(int waveCount);
  void CreateNewOverheatPower(int index);

 private:
  Engine::Connection m_OnNewWave;
};

}  // namespace Vorlaine::Shooter
