#pragma once
// The tutorial's target: placed by the tutorial, not pooled. It stands still and turns to
// face the ship in every state, takes bullets in the tutorial and in play, and dies into
// the tutorial's kill event with no wave kill, no counter and no life drop. It never
// listens to state changes: it hands itself to the tutorial, which removes it at the end.
#include "game/shooter/enemies/EnemyBehaviour.h"

namespace Vorlaine::Shooter {

class TutorialEnemy : public EnemyBehaviour {
 public:
  // The target is drawn twice the size of a wave enemy.
  static constexpr float VISUAL_SCALE = 2;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Engine::Collider2D& other) override;
  void TakeDamage(Engine::Transform& other, int damage) override;
  void DestroyEffect() override;
};

}  // namespace Vorlaine::Shooter
