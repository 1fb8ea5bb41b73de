/*
 * Runs the fight as a set of phases: ChangePhase compares the life left with fixed thresholds,
 * sets m_Phase and calls StartPhase, which starts that phase's timers, tweens and tails. Phases 2
 * and 3 call ResetPhase first, so that nothing of the phase before keeps running. Update turns the
 * rotator at m_CurrentRotationSpeed, which stays 0 until StartPhase sets it, late in phase 1 or at
 * once in phase 2.
 */
#include "game/shooter/bosses/Boss_Ursin.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/UrsinBulletBehaviour.h"
#include "game/shooter/bosses/UrsinTail.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

namespace UrsinParts {

// Pi / 180: the ring is laid out in degrees, but std::cos and std::sin take radians.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;

}  // namespace UrsinParts

void Boss_Ursin::Start() {
  BaseBossBehaviour::Start();
  Appear(FULL_SCALE);
  m_Path.clear();
  // The positions are copied once here, so moving a place later does not change the path. Empty
  // references are skipped.
  for (const auto& ref : m_Places)
    if (const Engine::Transform* place = ref.Get()) m_Path.push_back(place->Position());
  if (Engine::SpriteRenderer* body = m_Sprite.Get()) body->SetColor(m_DefaultColor);
  Invoke("StartPhase", FIRST_PHASE_DELAY, [this] { StartPhase(); });
}

void Boss_Ursin::Update() {
  if (Engine::Transform* rotator = m_Rotator.Get()) rotator->Rotate({0, 0, m_CurrentRotationSpeed * Engine::Time::DeltaTime()});
}

void Boss_Ursin::ChangePhase() {
  if (m_LifePoints == PHASE_2_LIFE) {
    m_Phase = BossPhase::PHASE_2;
    StartPhase();
    DisableTitle();
  } else if (m_LifePoints == PHASE_3_LIFE) {
    m_Phase = BossPhase::PHASE_3;
    StartPhase();
    DisableTitle();
  } else if (m_LifePoints == 0) {
    DisableTitle();
    m_Phase = BossPhase::DEATH;
    StartPhase();
  }
}

void Boss_Ursin::StartPhase() {
  switch (m_Phase) {
    case BossPhase::PHASE_1:
      // Steps by two to bring out the even tails only, the same ones Attack_1 picks from.
      for (size_t i = 0; i < m_Tails.size(); i += 2)
        if (UrsinTail* tail = m_Tails[i].Get()) {
          tail->GetGameObject().SetActive(true);
          tail->Launch(PHASE_1_TAIL_DELAY);
        }
      StartCoroutine(CO_ChangeRotationSpeed(m_RotationSpeed, ROTATION_DELAY));
      InvokeRepeating("Attack_1", FIRST_ATTACK_DELAY, SWEEP_RATE, [this] { Attack_1(); });
      break;
    case BossPhase::PHASE_2:
      // ResetPhase stops the phase 1 coroutine, which may still be waiting out its 5 s. Setting
      // the speed here keeps the tails turning even if phase 2 comes that early.
      m_CurrentRotationSpeed = m_RotationSpeed;
      ResetPhase();
      FollowPath();
      InvokeRepeating("Attack_2", FIRST_ATTACK_DELAY, PHASE_2_RING_RATE, [this] { Attack_2(); });
      break;
    case BossPhase::PHASE_3:
      // Must come before the new timer and move: it cancels every timer and kills the path tween,
      // which would otherwise pull against the move to the centre.
      ResetPhase();
      InvokeRepeating("Attack_2", FIRST_ATTACK_DELAY, PHASE_3_RING_RATE, [this] { Attack_2(); });
      Engine::DOMove(GetTransform(), glm::vec3(0), CENTRE_MOVE);
      for (const auto& ref : m_Tails)
        if (UrsinTail* tail = ref.Get()) {
          tail->GetGameObject().SetActive(true);
          tail->Launch(PHASE_3_TAIL_DELAY);
        }
      break;
    case BossPhase::DEATH:
      Die();
      break;
    case BossPhase::PHASE_4:
    case BossPhase::PHASE_5:
    case BossPhase::PHASE_6:
    case BossPhase::PHASE_7:
      break;
    default:
      throw std::out_of_range(fmt::format("m_Phase: the ursin has no phase {}", static_cast<int>(m_Phase)));
  }
}

Engine::Routine Boss_Ursin::CO_ChangeRotationSpeed(float speed, float delay) {
  co_await Engine::WaitForSeconds(delay);
  m_CurrentRotationSpeed = speed;
}

void Boss_Ursin::ResetPhase() {
  Engine::DOKill(GetTransform());
  StopAllCoroutines();
  CancelInvoke();
  // Tails that are still switched off are left alone; after phase 1 those are the odd ones.
  for (const auto& ref : m_Tails)
    if (UrsinTail* tail = ref.Get(); tail && tail->GetGameObject().ActiveSelf()) tail->Reset();
}

// Loops by starting itself again when the path tween completes, until ResetPhase kills that tween.
// With no places the boss stays where it is.
void Boss_Ursin::FollowPath() {
  if (m_Path.empty()) return;
  Engine::DOPath(GetTransform(), m_Path, PATH_DURATION, Engine::PathType::Linear, PATH_RESOLUTION)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([this] { FollowPath(); });
}

void Boss_Ursin::Attack_1() {
  // Counts the even indices, rounding up: 5 tails give 3, so the draw is 0 to 2 and doubling it
  // gives tail 0, 2 or 4.
  const int even = static_cast<int>((m_Tails.size() + 1) / 2);
  if (even == 0) return;
  if (UrsinTail* tail = m_Tails[static_cast<size_t>(Engine::Random::Range(0, even)) * 2].Get()) tail->Attack();
}

void Boss_Ursin::Attack_2() {
  if (!PoolManager::Instance) return;
  Engine::Transform& boss = GetTransform();
  for (int i = 0; i < RING_BULLETS; ++i) {
    Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_BOSS_TRIANGLE);
    // An empty pool cuts the ring short; the bullets already placed still fly.
    if (!o) return;
    const float b = static_cast<float>(i) * RING_SPACING;
    const float radians = b * UrsinParts::DEGREES_TO_RADIANS;
    Engine::Transform& t = o->GetTransform();
    // Ten bullets 36 degrees apart close the circle. For i = 3, b is 108 and the offset is about
    // (-0.57, 1.76); turning the bullet by the same angle points its right axis outwards.
    t.SetPosition(boss.Position() + glm::vec3(std::cos(radians), std::sin(radians), 0) * RING_RADIUS);
    t.SetEulerAngles({0, 0, b});
    if (auto* bullet = o->GetComponent<UrsinBulletBehaviour>()) {
      bullet->Initialize(true);
      bullet->Launch(RING_LAUNCH_DELAY, nullptr, &boss);
    }
  }
}

void Boss_Ursin::Die() {
  DeathBurst(glm::quat(1, 0, 0, 0));
  for (const auto& ref : m_Tails)
    if (UrsinTail* tail = ref.Get()) GetScene().Destroy(tail->GetGameObject());
  Engine::DOMove(GetTransform(), glm::vec3(0), CENTRE_MOVE).SetEase(Engine::Ease::Linear);
}

}  // namespace Vorlaine::Shooter
