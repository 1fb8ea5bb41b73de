#pragma once
// The life pick-up: it pops in, waits until the ship comes within m_GrabDistance, then flies
// to it and heals it on arrival. It goes when the game returns to the menu or the results,
// and it neither moves nor heals while the ship has no life left.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter::Skills {

class LifePoint : public Engine::Component {
 public:
  static constexpr float APPEAR_DURATION = 0.4f;
  static constexpr float FLY_SPEED = 15;
  static constexpr float HEAL_DISTANCE = 0.5f;

  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  float m_GrabDistance = 3;
  bool m_Collected = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Behave(Core::State state);
  void Heal();

 private:
  Engine::Connection m_StateSubscription;
};

}  // namespace Vorlaine::Shooter::Skills
