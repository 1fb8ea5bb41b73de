/*
 * Moves the bullet through three phases kept in two flags: flying out, waiting at speed 0, then
 * returning on a negative speed. One counter times the first two phases and restarts between them.
 */
#include "game/shooter/projectiles/BoomerangBullet.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Vorlaine::Shooter {

void BoomerangBullet::OnEnable() {
  BulletBehaviour::OnEnable();
  // A turn left over from the previous flight would overwrite the fresh speed.
  m_Tween.Kill();
  m_FirstDirection = false;
  m_Stop = false;
  m_Counter = 0;
  m_CurrentSpeed = m_Speed;
}

void BoomerangBullet::Update() {
  if (!m_Alive) return;
  const float dt = Engine::Time::DeltaTime();
  if (!m_FirstDirection) {
    m_Counter += dt;
    if (m_Counter >= m_DelayBeforeStop) {
      m_CurrentSpeed = 0;
      m_FirstDirection = true;
      m_Counter = 0;
    }
  } else if (!m_Stop) {
    m_Counter += dt;
    if (m_Counter >= m_WaitingTimeDelay) {
      // Slides the speed from 0 to -m_Speed; the direction itself never changes.
      m_Tween = Engine::Tweens::To(
          *this, [this] { return m_CurrentSpeed; }, [this](float v) { m_CurrentSpeed = v; }, -m_Speed, TURN_DURATION);
      m_Stop = true;
      m_Counter = 0;
    }
  }
  Spin(m_RotationSpeed);
  Fly(m_CurrentSpeed);
  ClampPosition();
}

void BoomerangBullet::DestroyEffect() {
  if (!m_Alive) return;
  m_Alive = false;
  End(PoolType::FX_PLAYER_BULLET, PoolType::BOOMERANG_BULLET);
}

}  // namespace Vorlaine::Shooter
