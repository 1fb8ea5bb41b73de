#pragma once
// A body segment of the worm: it never loses life of its own but passes every hit, from a
// bullet or an area skill, to the worm, flashing as it does. During a pass it fires six pairs
// of opposite bullets sideways, one pair every 1/7 s; it goes when the worm goes.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/shooter/enemies/EnemyBehaviour.h"

namespace Vorlaine::Shooter {

class Boss_Worm;

class WormPartBehaviour : public EnemyBehaviour {
 public:
  static constexpr float GROW_DURATION = 0.4f;
  static constexpr int VOLLEY_PAIRS = 6;
  static constexpr float PAIR_STEP = 1.0f / 7;

  Engine::Ref<Boss_Worm> m_Worm;
  Engine::Ref<Engine::Transform> m_BodyPartVisual;
  Engine::Ref<Engine::Transform> m_DirectionToReach;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
  Engine::Sprite m_Hurt;
  Engine::Ref<Engine::ParticleSystem> m_PSHurt;

  Engine::Transform* DirectionToReach() const { return m_DirectionToReach.Get(); }
  void SetDirectionToReach(Engine::Transform* direction) { m_DirectionToReach = direction; }

  // Made part of `worm` when it grows on it: it takes the firing reference of the current
  // pass and, if the worm is already hurt, its hurt look.
  void JoinWorm(Boss_Worm& worm);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void TakeDamage(Engine::Transform& other, int damage) override;

  void Hurt();
  void Shoot(float delay);
};

}  // namespace Vorlaine::Shooter
