/*
 * Turns physics queries into what the pilot knows: threats, one target, whether a shield covers
 * it, and coming spawns. Each look raises a counter, reads the wave parts, then runs the colliders
 * near the ship through a per-collider memory that delays and smooths what is noticed. That memory
 * is indexed by handle slot and carries over from look to look, while the threat, target and
 * warning results are rebuilt each time.
 */
#include "game/content/PilotSenses.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Layers.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WavePart.h"

namespace Vorlaine::Content {
namespace {

using Engine::Physics2D;

// The ship's own side is never a threat, and aim targets only stand in for bodies.
constexpr uint32_t LOOKED_AT =
    ~(Physics2D::LayerBit(Layers::PLAYER) | Physics2D::LayerBit(Layers::PLAYER_BULLETS) | Physics2D::LayerBit(Layers::AIM_LOCK));

// Direction of the object's right axis in the arena plane, in radians from -pi to pi; Turn takes
// care of the wrap between two of these.
float Angle(const Engine::Transform& t) {
  const glm::vec3 right = t.Right();
  return std::atan2(right.y, right.x);
}

// The turn from `from` to `to`, the short way round.
float Turn(float from, float to) { return std::remainder(to - from, 2 * glm::pi<float>()); }

bool Hurts(const Engine::Collider2D& c) {
  return c.CompareTag(ENEMY_TAG) || c.CompareTag(ENEMY_BULLET_TAG) || c.CompareTag(SHIELD_TAG) || c.Layer() == Layers::WARNINGS;
}

}  // namespace

bool PilotSenses::Shootable(const Engine::Collider2D& c) {
  return c.CompareTag(ENEMY_TAG) && !Physics2D::GetIgnoreLayerCollision(c.Layer(), Layers::PLAYER_BULLETS);
}

// Undoes the move first, then the turn about the object's position. With the object at (0, 0),
// velocity (1, 0) and a spin of pi/2, the point (1, 1) one second ahead becomes (0, 1) after the
// move and (1, 0) after the turn.
glm::vec2 Sighting::Then(glm::vec2 point, float t) const {
  const glm::vec2 moved = point - velocity * t - position;
  if (spin == 0) return position + moved;
  const float c = std::cos(-spin * t), s = std::sin(-spin * t);
  return position + glm::vec2(c * moved.x - s * moved.y, s * moved.x + c * moved.y);
}

size_t PilotSenses::Query(glm::vec2 ship, float radius, std::span<Engine::Collider2D*> out) const {
  return static_cast<size_t>(Physics2D::OverlapCircleAll(ship, radius, out, LOOKED_AT));
}

// The result points at m_Seeing, which the next noticed collider overwrites, so callers copy it
// before calling again.
const Sighting* PilotSenses::See(const Engine::Collider2D& collider, glm::vec2 ship, float dt, std::minstd_rand& chance) {
  const glm::vec2 position(collider.GetTransform().Position());
  const float angle = Angle(collider.GetTransform());
  // A slot that gets here is at least FIRST_SLOTS, so doubling it always makes room for its index.
  // The resize must come before the reference below is taken, as it may move the records.
  if (collider.HandleSlot() >= m_Seen.size()) m_Seen.resize(collider.HandleSlot() * 2);
  Seen& seen = m_Seen[collider.HandleSlot()];
  // Handle slots are reused; the generation tells a new collider from the one remembered in the
  // same slot.
  const bool sameOne = seen.slot == collider.HandleSlot() && seen.generation == collider.HandleGeneration();
  const glm::vec2 motion = dt > 0 ? (position - seen.position) / dt : glm::vec2(0);
  // The memory holds only if the collider was also seen in the look just before. A gap, or a jump
  // above the speed limit (over 0.8 units in 0.02 s), starts it afresh with a new reaction time.
  if (sameOne && seen.look == m_Look - 1 && glm::length(motion) <= MAX_TRACKED_SPEED) {
    // Share of the gap to the real motion closed in this look: a tenth at 0.02 s, all of it from
    // 0.2 s up.
    const float taken = std::min(1.0f, dt / REACTION);
    seen.watched += dt;
    seen.velocity += (motion - seen.velocity) * taken;
    seen.spin += (Turn(seen.angle, angle) / dt - seen.spin) * taken;
  } else {
    std::uniform_real_distribution<float> reaction(FASTEST_REACTION, SLOWEST_REACTION);
    seen = {collider.HandleSlot(), collider.HandleGeneration(), m_Look, 0, reaction(chance), position, glm::vec2(0), angle, 0};
  }
  // Updated even while the collider is still unnoticed, so its motion is already partly learnt
  // when it is first reported.
  seen.look = m_Look;
  seen.position = position;
  seen.angle = angle;
  if (seen.watched < seen.reaction) return nullptr;
  // A turn only matters to a shape that turns with its object.
  m_Seeing = {&collider, position, seen.velocity, collider.TurnsWithObject() ? seen.spin : 0, collider.Distance(ship)};
  return &m_Seeing;
}

void PilotSenses::WatchApparitions() {
  m_WarningCount = 0;
  if (!Shooter::EnemyManager::Instance) return;
  // The running wave is the sequencer's child (two of them in the frame one ends).
  for (const Engine::Transform* wave : Shooter::EnemyManager::Instance->GetTransform().Children())
    for (const Engine::Transform* child : wave->Children()) {
      const auto* part = child->GetGameObject().GetComponent<Shooter::WavePart>();
      // Parts that have already spawned or are not initialized give no warning, and once the array
      // is full further ones are dropped.
      if (!part || !part->m_Initialize || part->m_Spawn || m_WarningCount == WARNINGS) continue;
      m_Warnings[m_WarningCount++] = {glm::vec2(child->Position()), part->m_DelayBeforeAppear - part->m_Counter};
    }
}

// Reads m_Target, so it needs a target found in this look. The ray ends at the target object's
// position, and a shield beyond that does not count.
bool PilotSenses::Shielded(glm::vec2 ship) const {
  const glm::vec2 toTarget = m_Target.position - ship;
  const Engine::RaycastHit2D hit = Physics2D::Raycast(ship, toTarget, glm::length(toTarget), Physics2D::LayerBit(Layers::BOUNCE_TARGETS));
  return hit && hit.collider->CompareTag(SHIELD_TAG);
}

void PilotSenses::Look(glm::vec2 ship, float dt, std::minstd_rand& chance) {
  // Raised before anything is seen, since See compares each record with the look before this one.
  ++m_Look;
  WatchApparitions();
  LookAround(ship, dt, chance);
  m_TargetShielded = m_HasTarget && Shielded(ship);
}

void PilotSenses::LookAround(glm::vec2 ship, float dt, std::minstd_rand& chance) {
  m_ThreatCount = 0;
  m_HasTarget = false;
  const size_t found = Query(ship, NEAR_RADIUS, m_Found);
  for (size_t i = 0; i < found; ++i) {
    const Engine::Collider2D& c = *m_Found[i];
    if (!Hurts(c)) continue;
    const Sighting* s = See(c, ship, dt, chance);
    if (!s) continue;
    // Needs no bound check as long as Query stays within its span: each collider found adds at
    // most one threat, and both arrays hold CAPACITY.
    m_Threats[m_ThreatCount++] = *s;
    if (Shootable(c) && (!m_HasTarget || s->distance < m_Target.distance)) {
      m_Target = *s;
      m_HasTarget = true;
    }
  }
  if (m_HasTarget) return;
  // Nothing to shoot nearby: the nearest target anywhere.
  const size_t far = Query(ship, FAR_RADIUS, m_Found);
  // These targets bypass See, so no reaction time applies and they are reported with zero velocity
  // and spin.
  for (size_t i = 0; i < far; ++i) {
    const Engine::Collider2D& c = *m_Found[i];
    if (!Shootable(c)) continue;
    const float d = c.Distance(ship);
    if (m_HasTarget && d >= m_Target.distance) continue;
    m_Target = {&c, glm::vec2(c.GetTransform().Position()), glm::vec2(0), 0, d};
    m_HasTarget = true;
  }
}

}  // namespace Vorlaine::Content
