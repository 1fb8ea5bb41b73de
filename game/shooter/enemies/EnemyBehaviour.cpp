/*
 * Drives an enemy from spawn to death. Update steers it towards the ship, while a bullet's trigger
 * runs through OnTriggerEnter2D, HitBy, TakeDamage and ApplyHit, which calls DestroyEffect once
 * life is used up. Movement, knock-back and feedback share the transform, the visual and the
 * delayed calls, so OnEnable has to clear whatever an earlier life left pending. m_LifePoints
 * stops further bullet hits on a dead enemy, and m_Alive makes the death run once per spawn.
 */
#include "game/shooter/enemies/EnemyBehaviour.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/progression/SteamSuccessManager.h"
#include "game/shooter/projectiles/BouncingBall.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/LifeDropManager.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Shooter2D::AudioEvents;
using Skills::Library;

// The length test avoids a division by zero when two objects share a position; callers then get a
// zero vector and simply do not move.
glm::vec3 EnemyBehaviour::Normalized(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > MIN_DIRECTION_LENGTH ? v / length : glm::vec3(0);
}

// atan2 measures the angle from +x, so (0, 1) gives 90 degrees and (-1, 0) gives 180, before the
// offset is added.
glm::quat EnemyBehaviour::Facing(const glm::vec3& direction, float offsetDegrees) {
  const float degrees = std::atan2(direction.y, direction.x) * RAD_TO_DEG + offsetDegrees;
  return Engine::Quaternions::AngleAxis(degrees, {0, 0, 1});
}

float EnemyBehaviour::EnemySpeed() { return Library::Instance ? Library::Instance->EnemySpeed : 1.0f; }
float EnemyBehaviour::EnemyRotation() { return Library::Instance ? Library::Instance->EnemyRotation : 1.0f; }
float EnemyBehaviour::RandomPitch() { return Engine::Random::Range(0.9f, 1.1f); }

// Without a GameManager this is false for every state, so enemies stay idle.
bool EnemyBehaviour::StateIs(State state) { return GameManager::Instance && GameManager::Instance->CurrentState == state; }

glm::vec3 EnemyBehaviour::DirectionToShip() const {
  if (!PlayerBehaviour::Instance) return glm::vec3(0);
  return Normalized(PlayerBehaviour::Instance->GetTransform().Position() - GetTransform().Position());
}

// `factor` is the share of the remaining turn made in this call, not an angle. A rotation speed of
// 40 over 0.02 s gives 0.8, or 80% of the way; over 0.1 s it gives 4, which the clamp cuts to 1 so
// that the turn cannot overshoot.
void EnemyBehaviour::TurnTowards(const glm::vec3& direction, float factor) {
  Engine::Transform& t = GetTransform();
  t.SetRotation(Engine::Quaternions::Slerp(t.Rotation(), Facing(direction), std::clamp(factor, 0.0f, 1.0f)));
}

glm::vec3 EnemyBehaviour::ClampPosition(glm::vec3 position) const {
  // In both ranges the vector's x is the lower limit and its y the upper one. The position's z
  // passes through unchanged.
  const glm::vec2 x = Library::BodyRangeX();
  const glm::vec2 y = Library::BodyRangeY();
  position.x = std::clamp(position.x, x.x, x.y);
  position.y = std::clamp(position.y, y.x, y.y);
  return position;
}

void EnemyBehaviour::TakePaletteColors(bool particles) {
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  m_DefaultColor = palette->SecondColor;
  m_FeedbackColor = palette->FirstColor;
  if (!particles) return;
  if (Engine::ParticleSystem* ps = m_ParticleSystem.Get()) ps->Main().startColor = palette->SecondColor;
}

void EnemyBehaviour::ListenToStates() {
  // One subscription for the copy's whole life: only an enabled enemy reacts (Behave), so
  // being taken from and returned to the pool never subscribes again.
  if (m_ListeningToStates || !GameManager::Instance) return;
  // Set only once a GameManager exists, so an enemy enabled before that tries again at its next
  // OnEnable.
  m_ListeningToStates = true;
  Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

// The order matters: the palette comes before ResetColor, which paints with m_DefaultColor, and
// the default speeds are saved before ResetSpeed copies them back.
void EnemyBehaviour::OnEnable() {
  TakePaletteColors(true);
  // Only the first spawn saves the speeds. On a later one m_Speed may still be 0 from a KnockOut,
  // and saving that would leave the enemy motionless for good.
  if (!m_Init) {
    m_Init = true;
    m_DefaultSpeed = m_Speed;
    m_DefaultRotationSpeed = m_RotationSpeed;
  }
  // Drops a ResetColor or ResetSpeed still pending from the previous life, which would otherwise
  // cut short the feedback or knock-out of this one.
  CancelInvoke();
  ListenToStates();
  // A push tween left over from the last life would drag the new spawn towards the old place.
  Engine::DOKill(GetTransform());
  if (Engine::Transform* visual = m_Visual.Get()) {
    Engine::DOKill(*visual);
    visual->SetLocalScale(glm::vec3(1));
  }
  m_LifePoints = m_MaxLifePoints;
  ResetColor();
  ResetSpeed();
  m_Alive = true;
}

void EnemyBehaviour::Behave(State state) {
  // The subscription outlives the spawn, so copies already waiting in the pool are called too and
  // must not be returned a second time.
  if (!IsActiveAndEnabled()) return;
  if (state == State::MENU || state == State::RESULT) {
    if (PoolManager::Instance) PoolManager::Instance->PoolReturn(m_Type, GetGameObject());
  }
}

void EnemyBehaviour::Update() {
  if (!StateIs(State::INGAME)) return;
  const glm::vec3 dir = DirectionToShip();
  Engine::Transform& t = GetTransform();
  const float dt = Engine::Time::DeltaTime();
  // The step is scaled by frame time: speed 2 over 0.02 s with a modifier of 1 moves 0.04 units. A
  // knocked-out enemy has speed 0 and adds nothing to its push tween.
  t.SetPosition(ClampPosition(t.Position() + dir * m_Speed * dt * EnemySpeed()));
  TurnTowards(dir, m_RotationSpeed * dt * EnemyRotation());
}

void EnemyBehaviour::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (!StateIs(State::INGAME) || !other.CompareTag("Bullet")) return;
  // A collider tagged "Bullet" that has no BulletBehaviour still costs one life point.
  int damage = 1;
  if (auto* bullet = other.GetGameObject().GetComponent<BulletBehaviour>()) {
    // The ball is told which enemy it struck before its own DestroyEffect can run.
    if (auto* ball = dynamic_cast<BouncingBall*>(bullet)) ball->SetLastEnemy(&GetTransform());
    damage = bullet->Damage();
    if (bullet->DestroyOnCollision()) bullet->DestroyEffect();
  }
  HitBy(other, damage);
}

void EnemyBehaviour::HitBy(Engine::Collider2D& other, int damage) {
  // An enemy with no life left ignores further hits, so two bullets landing together cannot both
  // count.
  if (m_LifePoints <= 0) return;
  TakeDamage(other.GetTransform(), damage);
  // A killing hit shows no hit effect: DestroyEffect has already played the death burst and handed
  // the object back to the pool.
  if (m_LifePoints <= 0 || !PoolManager::Instance) return;
  if (Engine::GameObject* fx = PoolManager::Instance->PoolTake(PoolType::FX_ENEMY_HIT))
    fx->GetTransform().SetPosition(GetTransform().Position());
}

glm::vec3 EnemyBehaviour::HitPushTarget(const Engine::Transform& other) const {
  const glm::vec3 position = GetTransform().Position();
  // The push points away from the other object. If both share a position the direction is zero and
  // the enemy stays where it is.
  return position + Normalized(position - other.Position()) * HIT_PUSH;
}

void EnemyBehaviour::ApplyHit(const glm::vec3& pushedTo, int damage, const glm::vec3& rest, const glm::vec3& squash) {
  Engine::DOMove(GetTransform(), pushedTo, PUSH_DURATION).SetEase(Engine::Ease::OutBack);
  AudioManager::Play(AudioEvents::Hit, false, RandomPitch());
  m_LifePoints -= damage;
  if (Engine::Transform* visual = m_Visual.Get()) {
    // A second hit may land during the first squash; stopping the old tweens and restoring `rest`
    // keeps the scale from drifting.
    Engine::DOKill(*visual);
    visual->SetLocalScale(rest);
    Engine::DOScale(*visual, squash, SQUASH_DURATION);
    // Starts as the first tween ends: squashed at 0.1 s, back at `rest` at 0.2 s.
    Engine::DOScale(*visual, rest, SQUASH_DURATION).SetDelay(SQUASH_DURATION);
  }
  if (Engine::SpriteRenderer* sprite = m_Sprite.Get()) sprite->SetColor(m_FeedbackColor);
  // Restarts the feedback time. A second hit 0.05 s after the first keeps the colour until 0.15 s
  // instead of losing it at 0.1 s.
  CancelInvoke("ResetColor");
  Invoke("ResetColor", FEEDBACK_DURATION, [this] { ResetColor(); });
  // Kept last because death returns the object to its pool. Life may be below zero here: 1 point
  // minus 3 damage is -2.
  if (m_LifePoints <= 0) DestroyEffect();
}

void EnemyBehaviour::TakeDamage(Engine::Transform& other, int damage) {
  ApplyHit(ClampPosition(HitPushTarget(other)), damage, glm::vec3(1), {0.5f, 1.5f, 1});
}

void EnemyBehaviour::DeathFeedback() {
  if (Shaker::Instance) Shaker::Instance->Shake(DEATH_SHAKE_DURATION, DEATH_SHAKE_STRENGTH);
  if (PoolManager::Instance)
    if (Engine::GameObject* fx = PoolManager::Instance->PoolTake(PoolType::FX_ENEMY_DESTROY))
      fx->GetTransform().SetPosition(GetTransform().Position());
  AudioManager::Play(AudioEvents::Explosion, false, RandomPitch());
}

void EnemyBehaviour::DestroyEffect() {
  if (!m_Alive) return;
  // Cleared before anything else, so a repeated call cannot raise the kill event or return the
  // object twice.
  m_Alive = false;
  // Boss waves do not count these kills; the rest of the death runs the same.
  if (WaveInfo* wave = WaveInfo::Instance; wave && !wave->m_BossWave) wave->OnEnemyKilled.Raise();
  DeathFeedback();
  // Read before the return to the pool, because the life drop below still needs the place of
  // death.
  const glm::vec3 position = GetTransform().Position();
  if (PoolManager::Instance) PoolManager::Instance->PoolReturn(m_Type, GetGameObject());
  if (SteamSuccessManager* achievements = SteamSuccessManager::Instance) {
    if (m_Type == PoolType::ENEMY_DEFAULT) achievements->FollowerKilled();
    else if (m_Type == PoolType::ENEMY_SHIELD) achievements->ProtectorKilled();
    else if (m_Type == PoolType::ENEMY_DISTANCE) achievements->ShooterKilled();
  }
  if (Skills::LifeDropManager::Instance) Skills::LifeDropManager::Instance->DropLife(position);
}

// Stops the chase and the turning, pushes the enemy up to 1.4 units away from the ship within the
// arena limits, and restores both speeds after `duration`. Without a ship `away` is zero and only
// the stop remains.
void EnemyBehaviour::KnockOut(float duration) {
  m_Speed = 0;
  m_RotationSpeed = 0;
  Engine::Transform& t = GetTransform();
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : t.Position();
  const glm::vec3 away = Normalized(t.Position() - ship);
  Engine::DOMove(t, ClampPosition(t.Position() + away * KNOCK_OUT_PUSH), PUSH_DURATION).SetEase(Engine::Ease::OutBack);
  Invoke("ResetSpeed", duration, [this] { ResetSpeed(); });
}

void EnemyBehaviour::ResetColor() {
  if (Engine::SpriteRenderer* sprite = m_Sprite.Get()) sprite->SetColor(m_DefaultColor);
}

// Restores the speeds saved at the first spawn, not those held before the knock-out, so
// overlapping knock-outs cannot save a zero.
void EnemyBehaviour::ResetSpeed() {
  m_Speed = m_DefaultSpeed;
  m_RotationSpeed = m_DefaultRotationSpeed;
}

}  // namespace Vorlaine::Shooter
