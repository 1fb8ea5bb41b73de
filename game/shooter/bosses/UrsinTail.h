#pragma once
// One of the Ursin's tails: a head pushed far out from the boss on its own rotator, drawn as
// a beam from the boss to the head. Launch pushes the head out after a tremble; Attack tints
// the warning sprite for half a second, then sweeps the tail a full turn around the boss in
// 5 s; Reset pulls the head back out to its reach and clears the warning.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class UrsinTail : public Engine::Component {
 public:
  static constexpr float HEAD_SCALE = 0.5f;
  static constexpr float HEAD_GROWTH = 1;
  static constexpr float HEAD_GROWTH_DELAY = 0.2f;
  static constexpr float TREMBLE_DURATION = 0.2f;
  static constexpr float TREMBLE_STRENGTH = 0.2f;
  static constexpr int TREMBLE_VIBRATO = 50;
  static constexpr float TREMBLE_RANDOMNESS = 0;
  static constexpr float REACH_DELAY = 0.5f;
  static constexpr float REACH_DURATION = 1;
  static constexpr float WARNING = 0.5f;
  static constexpr float SWEEP = 5;

  Engine::Ref<Engine::GameObject> m_TailHead;
  Engine::Ref<Engine::Transform> m_Rotator;
  float m_MaxDistance = -12;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteAttack;
  Engine::Ref<Engine::SpriteRenderer> m_Tail;
  Engine::Color m_AttackColor = Engine::Color::white;
  Engine::Color m_DefaultColor = Engine::Color::white;
  std::vector<Engine::Ref<Engine::LineRenderer>> m_ColoredLineRenderer;

  void Start() override;
  void Launch(float delay);
  void Attack();
  void Reset();

 private:
  void ResetAttackColor();
};

}  // namespace Vorlaine::Shooter
