/*
 * Runs a pooled bullet from launch to return. OnEnable fixes damage and look and schedules two
 * timers; Update then moves the bullet and checks it against bounds that Start derives from the
 * ship's range. Leaving the bounds, the life timer and the menu state all lead to the virtual
 * DestroyEffect, so a derived bullet changes its ending in one place. The steps share m_Alive:
 * Update and DestroyEffect do nothing while it is false.
 */
#include "game/shooter/projectiles/BulletBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerController.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Pooling::PoolManager;

void BulletBehaviour::Awake() { ListenToStates(); }

// Called from Awake and again from Start, so a game manager that appears between the two is still
// found; the flag keeps one bullet from subscribing twice.
void BulletBehaviour::ListenToStates() {
  // From the copy's creation when the game manager is already there: a bullet taken in the
  // frame the game returns to the menu has not started yet, and must end all the same.
  if (m_ListeningToStates || !GameManager::Instance) return;
  m_ListeningToStates = true;
  Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

void BulletBehaviour::Start() {
  // The ship's own range, widened, so bullets leave the screen before they end.
  const glm::vec2 margin(-ARENA_MARGIN, ARENA_MARGIN);
  // A ship range of -6 to 6 becomes -8 to 8 here.
  m_MinMaxY = PlayerController::MinMaxY() + margin;
  m_MinMaxX = PlayerController::MinMaxX() + margin;
  ListenToStates();
}

bool BulletBehaviour::SuperShotActive() {
  const Skills::Library* library = Skills::Library::Instance;
  return library && (library->SuperShot || library->OverheatSuperShot);
}

bool BulletBehaviour::PaletteReady() { return DAManager::Instance != nullptr; }

void BulletBehaviour::OnEnable() {
  // Without a palette m_Alive stays false, so the bullet neither flies nor ends through
  // DestroyEffect until a later launch.
  if (!PaletteReady()) return;
  m_Alive = true;
  const bool superShot = SuperShotActive();
  m_Damage = superShot ? 2 : 1;
  LaunchVisual(superShot);
  ScheduleEndOfLife();
}

void BulletBehaviour::LaunchVisual(bool superShot) {
  if (Engine::Transform* parent = m_VisualParent.Get()) parent->SetLocalScale(glm::vec3(LAUNCH_SCALE));
  if (Engine::SpriteRenderer* sprite = m_Visual.Get()) sprite->SetColor(m_StartColor);
  // superShot is captured at launch, so the colour still matches the damage if the window closes
  // within the 0.1 s.
  Invoke("SettleVisual", SETTLE_DELAY, [this, superShot] {
    if (Engine::Transform* parent = m_VisualParent.Get()) parent->SetLocalScale(glm::vec3(FLIGHT_SCALE));
    const DAManager* palette = DAManager::Instance;
    Engine::SpriteRenderer* sprite = m_Visual.Get();
    if (palette && sprite) sprite->SetColor(superShot ? palette->ThirdColor : palette->FirstColor);
  });
}

void BulletBehaviour::ScheduleEndOfLife() {
  Invoke("DestroyEffect", m_DestroyDelay, [this] { DestroyEffect(); });
}

void BulletBehaviour::OnDisable() {
  // Drops the timers of this flight; a leftover DestroyEffect would otherwise cut the bullet's
  // next flight short.
  CancelInvoke();
  m_Alive = false;
}

void BulletBehaviour::Update() {
  if (!m_Alive) return;
  Spin(SPIN_SPEED);
  Fly(m_Speed);
  ClampPosition();
}

void BulletBehaviour::Behave(State state) {
  if (state == State::MENU) DestroyEffect();
}

bool BulletBehaviour::OutsideX() const {
  const float x = GetTransform().Position().x;
  return x > m_MinMaxX.y || x < m_MinMaxX.x;
}

bool BulletBehaviour::OutsideY() const {
  const float y = GetTransform().Position().y;
  return y > m_MinMaxY.y || y < m_MinMaxY.x;
}

void BulletBehaviour::ClampPosition() {
  if (OutsideX() || OutsideY()) DestroyEffect();
}

void BulletBehaviour::Spin(float degreesPerSecond) {
  if (Engine::SpriteRenderer* sprite = m_Visual.Get())
    sprite->GetTransform().Rotate({0, 0, degreesPerSecond * Engine::Time::DeltaTime()});
}

void BulletBehaviour::Fly(float speed) {
  Engine::Transform& t = GetTransform();
  // m_Direction is not normalised, so its length scales the speed: at length 1 and speed 20, a
  // 0.02 s frame moves the bullet 0.4 units.
  t.SetPosition(t.Position() + m_Direction * speed * Engine::Time::DeltaTime());
}

void BulletBehaviour::DestroyEffect() {
  if (!m_Alive) return;
  m_Alive = false;
  End(PoolType::FX_PLAYER_BULLET, PoolType::BULLET_DEFAULT);
}

void BulletBehaviour::End(PoolType effect, PoolType pool) {
  PoolManager* pools = PoolManager::Instance;
  if (!pools) {
    // Nowhere to go back to: take the bullet out of play all the same.
    Engine::Log::Error("BulletBehaviour", "'{}' has no PoolManager to return to", GetGameObject().Name());
    GetGameObject().SetActive(false);
    return;
  }
  const Engine::Transform& t = GetTransform();
  // The effect copies the bullet's position and rotation before the bullet goes back; if the pool
  // gives no effect, the bullet is still returned.
  if (Engine::GameObject* fx = pools->PoolTake(effect)) {
    fx->GetTransform().SetPosition(t.Position());
    fx->GetTransform().SetRotation(t.Rotation());
  }
  pools->PoolReturn(pool, GetGameObject());
}

}  // namespace Vorlaine::Shooter
