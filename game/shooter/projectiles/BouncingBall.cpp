/*
 * Redirects the base bullet's ending into bounces. Each DestroyEffect call spends one bounce while
 * any are left, and picks the turn by where the ball is: past a side edge, past the top or bottom,
 * or inside the arena. Only with no bounces left does the call return the ball to its pool, so
 * code that must end it for certain goes through _DestroyEffect.
 */
#include "game/shooter/projectiles/BouncingBall.h"

#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Vorlaine::Shooter {

void BouncingBall::OnEnable() {
  // A new flight knows no enemy yet.
  m_LastEnemy.Reset();
  m_BouncingIndex = m_BouncingCount;
  BulletBehaviour::OnEnable();
}

void BouncingBall::ScheduleEndOfLife() {
  // Calling DestroyEffect here would merely cost a bounce, and the ball would outlive its time.
  Invoke("_DestroyEffect", m_DestroyDelay, [this] { _DestroyEffect(); });
}

void BouncingBall::OnDisable() {
  // A pending end of life must not fire into the next flight of a reused ball.
  CancelInvoke();
  if (Engine::SpriteRenderer* sprite = m_Visual.Get()) Engine::DOKill(*sprite);
  if (Engine::Transform* parent = m_VisualParent.Get()) Engine::DOKill(*parent);
  BulletBehaviour::OnDisable();
}

void BouncingBall::_DestroyEffect() {
  m_BouncingIndex = 0;
  DestroyEffect();
}

void BouncingBall::Behave(Core::State state) {
  if (state == Core::State::MENU) _DestroyEffect();
}

bool BouncingBall::HeadingOutX() const {
  const float x = GetTransform().Position().x;
  // With a right edge at 10, a ball at 11 moving right is heading out; at 11 moving left it is
  // already returning.
  return (x > m_MinMaxX.y && m_Direction.x > 0) || (x < m_MinMaxX.x && m_Direction.x < 0);
}

bool BouncingBall::HeadingOutY() const {
  const float y = GetTransform().Position().y;
  return (y > m_MinMaxY.y && m_Direction.y > 0) || (y < m_MinMaxY.x && m_Direction.y < 0);
}

void BouncingBall::ClampPosition() {
  if (HeadingOutX()) DestroyEffect();
  // If the call above ended the ball, this one stops at the m_Alive test.
  if (HeadingOutY()) DestroyEffect();
}

void BouncingBall::DestroyEffect() {
  if (m_BouncingIndex > 0) {
    --m_BouncingIndex;
    if (HeadingOutX()) {
      m_Direction.x = -m_Direction.x;
    } else if (HeadingOutY()) {
      m_Direction.y = -m_Direction.y;
    } else if (!BounceInArena()) {
      // Nothing to bounce off: with the count at 0, the nested call takes the ending path below
      // and cannot recurse again.
      m_BouncingIndex = 0;
      DestroyEffect();
    }
    return;
  }
  if (!m_Alive) return;
  m_Alive = false;
  End(PoolType::FX_PLAYER_BULLET, PoolType::BOUNCING_BULLET);
}

bool BouncingBall::BounceInArena() {
  const glm::vec2 ball(GetTransform().Position());
  // One search considers at most 32 colliders.
  std::array<Engine::Collider2D*, 32> found{};
  const int count = Engine::Physics2D::OverlapCircleAll(ball, BOUNCE_SEARCH_RADIUS, found,
                                                       Engine::Physics2D::LayerBit(BOUNCE_LAYER));
  const Engine::Collider2D* nearest = nullptr;
  float nearestDistance = 0;
  for (int i = 0; i < count; ++i) {
    // Measured to the collider's transform position, not to its outline.
    const float d = glm::distance(glm::vec2(found[i]->GetTransform().Position()), ball);
    if (!nearest || d < nearestDistance) {
      nearest = found[i];
      nearestDistance = d;
    }
  }
  if (nearest) {
    const glm::vec2 away = ball - glm::vec2(nearest->GetTransform().Position());
    const float length = glm::length(away);
    // When both positions nearly coincide, dividing by the length would give a meaningless or
    // infinite direction.
    const glm::vec2 direction = length < MIN_AWAY_DISTANCE ? glm::vec2(0) : away / length;
    m_Direction = {direction.x, direction.y, 0};
    return true;
  }
  const Engine::Transform* enemy = m_LastEnemy.Get();
  if (!enemy) return false;
  const glm::vec2 offset = ball - glm::vec2(enemy->Position());
  if (std::abs(offset.x) >= std::abs(offset.y)) {
    // A negative product means the ball is moving toward the enemy. Two units to its right and
    // moving at -1 gives -2, so x flips to +1; moving at +1 it keeps its course.
    if (offset.x * m_Direction.x < 0) m_Direction.x = -m_Direction.x;
  } else if (offset.y * m_Direction.y < 0) {
    m_Direction.y = -m_Direction.y;
  }
  return true;
}

}  // namespace Vorlaine::Shooter
