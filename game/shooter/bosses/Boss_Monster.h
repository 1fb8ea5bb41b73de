#pragma once
// The Monster: a teleporting boss. It vanishes, fires a pattern from where it stood and
// reappears at another of its places, cycling through a fan of bullets aimed at the ship,
// three turning rings and, with m_AttackCount 3, pairs of giant claws that sweep in from
// the sides. At 30 life or less it roars into its second phase (m_Phase_2): the fan becomes
// a full circle of twice the bullets, the claws come twice and it lingers longer between
// places. Its phase is that flag: m_Phase stays PHASE_1 until DEATH. Its bullets fly at the
// light-speed modifier's pace; its claws do not.
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"

namespace Engine {
class Collider2D;
class GameObject;
}  // namespace Engine

namespace Vorlaine::Shooter {

class Boss_Monster : public BaseBossBehaviour {
 public:
  static constexpr float FIRST_ATTACK_DELAY = 5;
  static constexpr float HIDE_FADE = 0.4f;
  static constexpr float SHOW_FADE = 0.4f;
  static constexpr float SHOW_DELAY = 0.4f;
  static constexpr float COLLIDER_DELAY = 1;
  static constexpr float MOVE_MIN = 1;
  static constexpr float MOVE_MAX = 1.4f;
  static constexpr float PHASE_2_MOVE_MIN = 2;
  static constexpr float PHASE_2_MOVE_MAX = 2.4f;
  static constexpr float NEXT_ATTACK_DELAY = 3;
  static constexpr float NEXT_ATTACK_AFTER_CLAWS = 2;
  static constexpr float ODD_BULLET_PUSH = 2.5f;
  static constexpr float EVEN_BULLET_PUSH = 1.5f;
  static constexpr float BULLET_LAUNCH_DELAY = 1;
  static constexpr float FAN_OFFSET = -50;
  static constexpr int FAN_COUNT = 20;
  static constexpr float FAN_STEP = 0.02f;
  static constexpr float PHASE_2_FAN_OFFSET = -180;
  static constexpr int PHASE_2_FAN_COUNT = 40;
  static constexpr float PHASE_2_FAN_STEP = 0.01f;
  static constexpr int RING_BULLETS = 12;
  static constexpr float RING_SPACING = 30;
  static constexpr float RING_TURN = 15;
  static constexpr int RINGS = 3;
  static constexpr float RING_INTERVAL = 0.2f;
  static constexpr float RING_LAUNCH_STEP = 0.02f;
  static constexpr float CLAW_ANGLE = 45;
  static constexpr float CLAW_WAIT_MIN = 0.3f;
  static constexpr float CLAW_WAIT_MAX = 0.7f;
  static constexpr float CLAWS_DURATION = 3;
  static constexpr float PHASE_2_CLAWS_GAP = 2;
  static constexpr float PHASE_2_CLAW_PAIR_GAP = 0.3f;
  static constexpr int PHASE_2_LIFE = 30;
  static constexpr float RAGE_SHAKE_DURATION = 2.5f;
  static constexpr float RAGE_SHAKE_STRENGTH = 1;
  static constexpr int RAGE_SHAKE_VIBRATO = 100;
  static constexpr float RAGE_SHAKE_RANDOMNESS = 90;
  static constexpr float RAGE_COLOR_DELAY = 1;
  static constexpr float RAGE_COLOR = 0.3f;
  static constexpr float RAGE_COLLIDER_DELAY = 1.3f;
  static constexpr float RAGE_ATTACK_DELAY = 3.5f;

  std::vector<Engine::Ref<Engine::SpriteRenderer>> m_Sprites;
  Engine::Ref<Engine::GameObject> m_SecondPhaseObject;
  std::vector<Engine::Ref<Engine::Transform>> m_PlacesToSpawn;
  int m_PlaceToSpawnIndex = 0;
  std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;
  std::vector<Engine::Ref<Engine::Transform>> m_PlacesToSpawnClaw_L;
  std::vector<Engine::Ref<Engine::Transform>> m_PlacesToSpawnClaw_R;
  Engine::ObjectTemplate m_ClawPrefab;
  int m_AttackCount = 2;
  int m_AttackIndex = 0;
  bool m_Phase_2 = false;

  void Start() override;
  // Its phase is m_Phase_2, set by its own TakeDamage.
  void ChangePhase() override {}
  void TakeDamage(int damage) override;
  void ResetColor() override;

  void Attack();
  void MoveToAnotherLocation();
  void EnableVisual();
  void EnableCollider();

 private:
  void Teleport();
  void Attack_3();
  Engine::Routine CO_Attack_1();
  Engine::Routine CO_Attack_2();
  Engine::Routine Co_Attack_3(Engine::Ref<Engine::Transform> left, Engine::Ref<Engine::Transform> right);
  void PlaceBullet(float angle, int index, float launchDelay);
  void PlaceRing(float offset);
  void SpawnClaw(const Engine::Ref<Engine::Transform>& place, float angle);
  void StartSecondPhase();
  void Death();
  void SetColliders(bool enabled);
  void FadeSprites(float alpha, float duration);
};

}  // namespace Vorlaine::Shooter
