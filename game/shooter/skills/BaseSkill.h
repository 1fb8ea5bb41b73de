#pragma once
// Base of every passive skill component. A skill subscribes when it starts (reading its
// level value and writing its Library fields there) and unsubscribes when destroyed.
#include "engine/core/Component.h"
#include "game/shooter/skills/BaseSkillData.h"

namespace Vorlaine::Shooter::Skills {

class BaseSkill : public Engine::Component {
 public:
  int ID() const { return m_ID; }
  void SetID(int id) { m_ID = id; }
  const BaseSkillData* Data() const { return m_Data; }
  void SetData(const BaseSkillData* data) { m_Data = data; }

  // The skill's one-shot effect; most skills have none.
  virtual void Trigger() = 0;

  void Start() override { Subscribe(); }
  void OnDestroy() override { UnSubscribe(); }

 protected:
  virtual void Subscribe() = 0;
  virtual void UnSubscribe() = 0;
  // The value of the level bought: LevelUpValue at the saved level (at most LevelMax).
  float LevelValue() const;

  const BaseSkillData* m_Data = nullptr;
  int m_ID = -1;
};

}  // namespace Vorlaine::Shooter::Skills
