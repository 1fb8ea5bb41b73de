/*
 * Drives the boss as a chain of passes. When WormMovement reports a stop, _CallAction waits half a
 * second, then CallAction picks two facing areas and MoveFromTo teleports the worm to a point of
 * one and sends it to the matching point of the other. ChangePhase steers later passes through
 * m_Phase and m_IsHurt. Start checks the areas first, because the passes index them without
 * further tests.
 */
#include "game/shooter/bosses/Boss_Worm.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/WormBulletBehaviour.h"
#include "game/shooter/bosses/WormMovement.h"
#include "game/shooter/bosses/WormPartBehaviour.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

namespace WormParts {

// The child of an entry point carries the angle that Shoot reads; a point without children gives
// null, and Shoot then fires nothing.
Engine::Transform* FirstChild(Engine::Transform& t) { return t.ChildCount() > 0 ? t.GetChild(0) : nullptr; }

}  // namespace WormParts

// Returns the first problem found, or an empty string when the areas can be used.
std::string Boss_Worm::AreasProblem(size_t top, size_t down, size_t left, size_t right, size_t topDiag, size_t downDiag) {
  const struct {
    const char* name;
    size_t count;
  } areas[] = {{"m_TopArea", top}, {"m_DownArea", down}, {"m_LeftArea", left}, {"m_RightArea", right}, {"m_TopDiagArea", topDiag},
               {"m_DownDiagArea", downDiag}};
  // Every area is measured before any pair is compared, since Disappear reads index 1 of the top
  // and bottom areas.
  for (const auto& area : areas)
    if (area.count < MIN_AREA_POINTS) return fmt::format("{} has {} points, fewer than {}", area.name, area.count, MIN_AREA_POINTS);
  // Relies on the order of the array, where facing areas sit at 0 and 1, 2 and 3, 4 and 5. With 3
  // top points and 2 bottom ones, the message names m_TopArea and m_DownArea.
  for (size_t pair = 0; pair < 6; pair += 2)
    if (areas[pair].count != areas[pair + 1].count)
      return fmt::format("{} has {} points but {} has {}: facing areas pair point by point", areas[pair].name, areas[pair].count,
                         areas[pair + 1].name, areas[pair + 1].count);
  return {};
}

void Boss_Worm::Start() {
  BaseBossBehaviour::Start();
  Appear(FULL_SCALE);
  const std::string problem = AreasProblem(m_TopArea.size(), m_DownArea.size(), m_LeftArea.size(), m_RightArea.size(),
                                           m_TopDiagArea.size(), m_DownDiagArea.size());
  m_AreasUsable = problem.empty();
  if (!m_AreasUsable) Engine::Log::Error("Boss_Worm", "{}: the worm makes no pass", problem);
  // This keeps the chain going: each stop schedules the next pass. It is hooked up before the
  // first pass is scheduled.
  if (WormMovement* movement = m_WormMovement.Get()) Listen(movement->OnStopMove, [this] { _CallAction(); });
  Invoke("CanCreateBodyPart", BODY_GROWTH_DELAY, [this] { CanCreateBodyPart(); });
  Invoke("Disappear", FIRST_PASS_DELAY, [this] { Disappear(); });
  if (Engine::SpriteRenderer* head = m_SpriteRenderer.Get()) head->SetColor(m_DefaultColor);
}

void Boss_Worm::CanCreateBodyPart() {
  if (WormMovement* movement = m_WormMovement.Get()) movement->SetCanCreateBodyPart(true);
}

void Boss_Worm::Disappear() {
  WormMovement* movement = m_WormMovement.Get();
  if (!m_AreasUsable || !movement) return;
  // The first pass does not teleport: it flies down as a pass from the top would, so its
  // body fires sideways like that pass's.
  m_CurrentTransformPlace = m_TopArea[FIRST_PASS_ENTRY] ? WormParts::FirstChild(*m_TopArea[FIRST_PASS_ENTRY]) : nullptr;
  // Segments without a WormPartBehaviour are passed over. The place handed on is null if the entry
  // point has no child.
  for (const auto& ref : movement->WormBody())
    if (Engine::GameObject* segment = ref.Get())
      if (auto* part = segment->GetComponent<WormPartBehaviour>()) part->SetDirectionToReach(m_CurrentTransformPlace.Get());
  movement->SetTargetPosition(m_DownArea[FIRST_PASS_ENTRY].Get());
}

void Boss_Worm::_CallAction() {
  Invoke("CallAction", NEXT_PASS_DELAY, [this] { CallAction(); });
}

void Boss_Worm::CallAction() {
  if (!m_AreasUsable) return;
  const int r = Engine::Random::Range(0, 4);
  // Phases 1 and 2 share the four straight passes, while phase 3 uses the diagonals alone. In any
  // other phase, such as DEATH, no new pass starts.
  switch (m_Phase) {
    case BossPhase::PHASE_1:
    case BossPhase::PHASE_2:
      ChoosePathRandomly(r);
      break;
    case BossPhase::PHASE_3:
      ChoosePathDiagonal(Engine::Random::Range(0, 2));
      break;
    default:
      break;
  }
}

void Boss_Worm::ChoosePathRandomly(int random) {
  switch (random) {
    case 0: MoveFromTo(m_TopArea, m_DownArea); break;
    case 1: MoveFromTo(m_DownArea, m_TopArea); break;
    case 2: MoveFromTo(m_LeftArea, m_RightArea); break;
    case 3: MoveFromTo(m_RightArea, m_LeftArea); break;
    default: break;
  }
}

void Boss_Worm::ChoosePathDiagonal(int random) {
  if (random == 1) MoveFromTo(m_TopDiagArea, m_DownDiagArea);
  else if (random == 0) MoveFromTo(m_DownDiagArea, m_TopDiagArea);
}

// Needs areas that passed AreasProblem: from must not be empty, and to must be as long as from,
// because the index k drawn for one is used on the other.
void Boss_Worm::MoveFromTo(const Area& from, const Area& to) {
  WormMovement* movement = m_WormMovement.Get();
  const size_t k = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(from.size())));
  Engine::Transform* entry = from[k].Get();
  if (!movement || !entry) return;
  movement->TeleportTo(*entry);
  movement->SetTargetPosition(to[k].Get());
  // Set before the ring is scheduled, because Shoot reads this place half a second later to turn
  // the ring.
  m_CurrentTransformPlace = WormParts::FirstChild(*entry);
  if (m_IsHurt) Invoke("Shoot", RING_DELAY, [this] { Shoot(); });
}

void Boss_Worm::Shoot() {
  const Engine::Transform* place = m_CurrentTransformPlace.Get();
  if (!place || !PoolManager::Instance) return;
  const float theta = place->LocalEulerAngles().z;
  const glm::vec3 position = GetTransform().Position();
  for (int i = 0; i < RING_BULLETS; ++i) {
    Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_WORM);
    if (!o) return;
    Engine::Transform& t = o->GetTransform();
    t.SetPosition(position);
    // Fifty steps of 7.2 degrees make a full circle, and theta only shifts where it begins. With
    // theta 30, bullet 0 gets -120 and bullet 10 gets -(72 + 30) - 90 = -192.
    t.SetEulerAngles({0, 0, -(static_cast<float>(i) * RING_STEP + theta) - 90});
    if (auto* bullet = o->GetComponent<WormBulletBehaviour>()) {
      bullet->Initialise(GetTransform());
      bullet->Launch(0);
    }
  }
}

// Tests ranges from the lowest up, so a hit from 460 to 290 life goes straight to phase 3.
void Boss_Worm::ChangePhase() {
  if (m_LifePoints <= 0) {
    // Once the phase is DEATH, further calls do nothing, so the burst is not repeated.
    if (m_Phase == BossPhase::DEATH) return;
    if (WormMovement* movement = m_WormMovement.Get()) movement->SetIsDead(true);
    DeathBurst(GetTransform().Rotation());
  } else if (m_LifePoints <= PHASE_3_LIFE) {
    m_Phase = BossPhase::PHASE_3;
    // The flag lets Hurt run once, although this branch is taken again on later calls at 300 life
    // or less.
    if (!m_IsHurt) {
      m_IsHurt = true;
      Hurt();
    }
  } else if (m_LifePoints <= PHASE_2_LIFE) {
    if (WormMovement* movement = m_WormMovement.Get()) movement->SetCanShoot(true);
    m_Phase = BossPhase::PHASE_2;
  }
}

// Reaches the segments the body holds at this moment.
void Boss_Worm::Hurt() {
  if (Engine::ParticleSystem* ps = m_PSHurt.Get()) ps->Play();
  if (Engine::SpriteRenderer* head = m_SpriteRenderer.Get()) head->SetSprite(m_Hurt);
  if (WormMovement* movement = m_WormMovement.Get())
    for (const auto& ref : movement->WormBody())
      if (Engine::GameObject* segment = ref.Get())
        if (auto* part = segment->GetComponent<WormPartBehaviour>()) part->Hurt();
}

}  // namespace Vorlaine::Shooter
