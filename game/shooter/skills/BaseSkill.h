#pragma once
// Base of every passive skill component. A skill subscribes when it starts (reading its
// level value and writing its Library fields there) and unsubscribes when destroyed.
#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

  // Level values count whole units where a skill needs a count or whole seconds.
  static int Whole(float value) { return static_cast<int>(value); }
  // The skill sits under the player ship itself, not under a copy of it: only then it plays
  // its sounds, so three copies do not sound three times.
  bool UnderPlayerShip() const;

 protected:
  virtual void Subscribe() = 0;
  virtual void UnSubscribe() = 0;
  // The value of the level bought: LevelUpValue[SkillLevels[ID]]. A stored level above the
  // top (an older or edited save) counts as the top level.
  float LevelValue() const;

  // Subscriptions to the ship's events that UnSubscribe cuts (the connection is safe to cut
  // after the ship is gone).
  template <class F>
  void SubscribeTo(Engine::Event<>& event, F&& handler) {
    for (Engine::Connection& c : m_Subscriptions)
      if (!c.Connected()) {
        c = event.Subscribe(std::forward<F>(handler));
        return;
      }
  }
  void UnSubscribeAll() {
    for (Engine::Connection& c : m_Subscriptions) c.Disconnect();
  }

  const BaseSkillData* m_Data = nullptr;
  int m_ID = -1;

 private:
  std::array<Engine::Connection, 2> m_Subscriptions;
};

}  // namespace Vorlaine::Shooter::Skills
