/*
 * Ages a motionless patch of fire, shrinking its visual until the base bullet's life time is over,
 * and returns it to its pool once.
 */
#include "game/shooter/projectiles/BlazeTrailPiece.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vorlaine::Shooter {

void BlazeTrailPiece::OnEnable() {
  // Pieces are reused, so the age of the previous life must go.
  m_Age = 0;
  BulletBehaviour::OnEnable();
}

void BlazeTrailPiece::Update() {
  if (!m_Alive) return;
  // At half of m_DestroyDelay the scale is half of FLIGHT_SCALE; past the end it stays at 0.
  m_Age += Engine::Time::DeltaTime();
  Spin(FLICKER_SPEED);
  // Dies down from its full size to nothing over its life.
  if (Engine::Transform* visual = m_VisualParent.Get())
    visual->SetLocalScale(glm::vec3(FLIGHT_SCALE * std::max(0.0f, 1 - m_Age / m_DestroyDelay)));
}

void BlazeTrailPiece::Behave(Core::State state) {
  if (state == Core::State::MENU || state == Core::State::RESULT) DestroyEffect();
}

void BlazeTrailPiece::DestroyEffect() {
  if (!m_Alive) return;
  m_Alive = false;
  End(PoolType::FX_PLAYER_BULLET, PoolType::BLAZE_TRAIL);
}

}  // namespace Vorlaine::Shooter
