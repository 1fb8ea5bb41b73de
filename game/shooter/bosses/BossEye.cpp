/*
 * Drives the boss as a loop of attacks that restart each other: ChangePhase starts one, and each
 * ends by leading back to ChangePhase. The laser runs partly in Update, where m_FollowLaser
 * selects aiming and m_ShootLaser firing, while the vanishing act is purely a chain of delayed
 * calls. Damage cuts across the loop. The first hit that brings life down to PHASE_2_LIFE cancels
 * the chain and starts a new one after the transformation, and death cancels it for good, leaving
 * just the win or the kill report pending.
 */
#include "game/shooter/bosses/BossEye.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/EyeBehaviour.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/Rotator.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;
using Shooter2D::AudioEvents;
using Skills::Library;

namespace EyeParts {

void Shake(float duration, float strength) {
  if (Shaker::Instance) Shaker::Instance->Shake(duration, strength);
}

// The beam's reach along `direction` from `origin`: up to the first obstacle, if any.
Engine::RaycastHit2D CastBeam(const glm::vec3& origin, const glm::vec3& direction) {
  // The mask 4096 is 1 << 12, so the ray meets colliders on that layer alone.
  return Engine::Physics2D::Raycast(glm::vec2(origin), glm::vec2(direction), BossEye::RAY_LENGTH, BossEye::OBSTACLE_MASK);
}

void SetBeamLength(Engine::Transform& beam, const Engine::RaycastHit2D& hit) {
  // Width is read back and kept because a DOScaleX tween may be changing it at the same time. A
  // hit at distance 12 gives a y scale of 12, no hit gives the full 30.
  const glm::vec3 scale = beam.LocalScale();
  beam.SetLocalScale({scale.x, hit ? hit.distance : BossEye::RAY_LENGTH, scale.z});
}

}  // namespace EyeParts

Engine::SpriteRenderer* BossEye::BeamSprite() const {
  const Engine::Transform* beam = m_Laser.Get();
  return beam ? beam->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true) : nullptr;
}

// The active flag of m_Phase_2 is the only record of the transformation. The object must be
// assigned: without it this stays false, and each hit at or below PHASE_2_LIFE would transform the
// eye again.
bool BossEye::SecondPhase() const {
  const Engine::GameObject* phase2 = m_Phase_2.Get();
  return phase2 && phase2->ActiveSelf();
}

void BossEye::Start() {
  BaseBossBehaviour::Start();
  // The qualifier is required: this class's own Appear() hides the base overload that takes a
  // scale.
  BaseBossBehaviour::Appear(1);
  if (Engine::SpriteRenderer* body = m_Sprite.Get()) body->SetColor(EnemyColor());
  Invoke("ChangePhase", FIRST_ATTACK_DELAY, [this] { ChangePhase(); });
  Paint(m_Sprites, m_DefaultColor);
  if (Engine::SpriteRenderer* beam = BeamSprite()) beam->SetColor(EnemyColor());
}

void BossEye::ChangePhase() {
  // DeathBurst moves the phase to DEATH, which ends the loop here. Hits do not reach this method
  // directly, as the base TakeDamage that calls it is overridden.
  if (m_Phase != BossPhase::PHASE_1) return;
  if (m_Attack == 0) Attack_1();
  else Attack_2();
  // Advanced as soon as an attack starts, so an attack cut short by the transformation is not
  // repeated; the other one comes next.
  m_Attack = (m_Attack + 1) % 2;
}

void BossEye::Update() {
  if (m_Death) return;
  if (m_FollowLaser) Aim();
  if (m_ShootLaser) Fire();
}

// --- The laser -----------------------------------------------------------------------

void BossEye::Attack_1() {
  if (EyeBehaviour* eye = m_Eye.Get()) {
    eye->SetFollow(false);
    if (Engine::SpriteRenderer* pupil = eye->Renderer()) Engine::DOColor(*pupil, Engine::Color::white, PUPIL_FADE);
  }
  // The aiming line must not hurt, so the collider stays off until Attack_1_Launch.
  if (Engine::Collider2D* collider = m_LaserCollider.Get()) collider->SetEnabled(false);
  if (Engine::Transform* beam = m_Laser.Get()) Engine::DOScaleX(*beam, AIM_WIDTH, WIDTH_CHANGE);
  if (Engine::SpriteRenderer* beam = BeamSprite()) {
    beam->SetColor(beam->GetColor().WithAlpha(0));
    // Lasts as long as the aim, so the line reaches full opacity about when it locks.
    Engine::DOFade(*beam, 1, m_FollowLaserDuration);
  }
  ShowWarnings(false, false);
  m_FollowLaser = true;
}

void BossEye::ShowWarnings(bool aim, bool sweep) {
  if (Engine::Collider2D* warning = m_AimWarning.Get()) warning->SetEnabled(aim);
  if (Engine::Collider2D* warning = m_SweepWarning.Get()) warning->SetEnabled(sweep);
}

// The aim stops following: the line turns white where the beam is about to fire.
void BossEye::Lock() {
  m_FollowLaserCounter = 0;
  m_FollowLaser = false;
  if (Engine::SpriteRenderer* beam = BeamSprite()) {
    // A fade still running would go on changing the colour set on the next line.
    Engine::DOKill(*beam);
    beam->SetColor(Engine::Color::white);
  }
  ShowWarnings(true, true);
  Invoke("Attack_1_Launch", LAUNCH_DELAY, [this] { Attack_1_Launch(); });
}

void BossEye::Aim() {
  Engine::Transform* base = m_LaserBase.Get();
  if (!base) return;
  m_FollowLaserCounter += Engine::Time::DeltaTime();
  const glm::vec3 eye = GetTransform().Position();
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : eye;
  const glm::vec3 v = EnemyBehaviour::Normalized(ship - eye);
  // The beam lies along the base's up axis while atan2 measures from the x axis, hence the 90
  // degrees. A ship straight to the right gives 0 - 90 = -90, which turns up to the right; a ship
  // straight above gives 0.
  base->SetEulerAngles({0, 0, std::atan2(v.y, v.x) * EnemyBehaviour::RAD_TO_DEG - 90});
  if (Engine::Transform* beam = m_Laser.Get()) EyeParts::SetBeamLength(*beam, EyeParts::CastBeam(eye, base->Up()));
  if (m_FollowLaserCounter > m_FollowLaserDuration) Lock();
}

void BossEye::Attack_1_Launch() {
  // Zero makes the first blast of each sweep audible.
  m_ExplosionCounterSound = 0;
  m_Attack_1_Counter = 0;
  AudioManager::Play(AudioEvents::EyeLaser);
  m_ShootLaser = true;
  if (Engine::ParticleSystem* ps = m_PS_Laser.Get()) ps->Play();
  if (EyeBehaviour* eye = m_Eye.Get())
    if (Engine::SpriteRenderer* pupil = eye->Renderer()) pupil->SetColor(EnemyColor());
  EyeParts::Shake(FIRE_SHAKE_DURATION, FIRE_SHAKE_STRENGTH);
  if (Engine::SpriteRenderer* beam = BeamSprite()) beam->SetColor(EnemyColor());
  if (Engine::Transform* beam = m_Laser.Get()) Engine::DOScaleX(*beam, FIRE_WIDTH, WIDTH_CHANGE);
  if (Engine::Collider2D* collider = m_LaserCollider.Get()) collider->SetEnabled(true);
  // The aim warning has served once the beam fires; the sweep warning stays until SwitchLaserOff.
  ShowWarnings(false, true);
}

void BossEye::Fire() {
  Engine::Transform* base = m_LaserBase.Get();
  if (!base) return;
  const float dt = Engine::Time::DeltaTime();
  const float enemySpeed = EnemyBehaviour::EnemySpeed();
  // Time and rotation are scaled alike, so the swept angle stays the same: 4 s at 180 degrees per
  // second is 720 degrees, and at half speed it takes 8 s to cover the same 720.
  m_Attack_1_Counter += dt * enemySpeed;
  base->Rotate({0, 0, dt * m_Laser_RotationSpeed * enemySpeed});
  m_ExplosionCounter += dt;
  const Engine::RaycastHit2D hit = EyeParts::CastBeam(GetTransform().Position(), base->Up());
  if (Engine::Transform* beam = m_Laser.Get()) EyeParts::SetBeamLength(*beam, hit);
  // The counter also grows while the beam meets nothing, so contact after a long enough gap blasts
  // at once. It is checked once per frame: at 60 frames per second, three frames make 0.05 s and
  // the fourth passes 0.06 s.
  if (hit && m_ExplosionCounter >= m_ExplosionDelay) {
    m_ExplosionCounter = 0;
    Explode(hit.point);
  }
  if (m_Attack_1_Counter >= m_Attack_1_Duration) StopLaser();
}

void BossEye::Explode(const glm::vec2& at) {
  Engine::GameObject* blast = PoolManager::Instance ? PoolManager::Instance->PoolTake(PoolType::EYE_EXPLOSION) : nullptr;
  if (m_ExplosionCounterSound == 0) AudioManager::Play(AudioEvents::EyeExplosion, false, Engine::Random::Range(0.95f, 1.05f));
  // One blast in SOUND_EVERY is heard: the sound plays at 0 and skips 1 to 4, roughly every 0.3 s
  // at the default delay.
  m_ExplosionCounterSound = (m_ExplosionCounterSound + 1) % SOUND_EVERY;
  if (blast) blast->GetTransform().SetPosition(glm::vec3(at, 0));
}

// Leaves m_FollowLaser and a pending launch untouched. ChangeVisual clears both itself, while
// Death relies on m_Death and on the cancelling in DeathBurst.
void BossEye::SwitchLaserOff() {
  AudioManager::Stop(AudioEvents::EyeLaser, LASER_FADE_OUT);
  m_ShootLaser = false;
  if (Engine::ParticleSystem* ps = m_PS_Laser.Get()) ps->Stop();
  if (Engine::Transform* beam = m_Laser.Get()) Engine::DOScaleX(*beam, 0, WIDTH_CHANGE);
  if (Engine::Collider2D* collider = m_LaserCollider.Get()) collider->SetEnabled(false);
  ShowWarnings(false, false);
  if (EyeBehaviour* eye = m_Eye.Get()) eye->SetFollow(true);
  m_Attack_1_Counter = 0;
}

void BossEye::StopLaser() {
  SwitchLaserOff();
  Invoke("ChangePhase", REST_AFTER_LASER, [this] { ChangePhase(); });
}

// --- The asteroid fields -------------------------------------------------------------

void BossEye::Attack_2() {
  for (const auto& ref : m_Triangles)
    if (Rotator* triangle = ref.Get()) {
      // The triangles keep this speed through the whole absence; Appear sets it back to 0.
      triangle->SetRotationSpeed(SPIN_UP_SPEED);
      Engine::DOPunchScale(triangle->GetTransform(), glm::vec3(SPIN_UP_PUNCH), SPIN_UP_PUNCH, 10, 1).SetEase(Engine::Ease::InOutBack);
    }
  Invoke("Disappear", VANISH_DELAY, [this] { Disappear(); });
}

void BossEye::SetBodyColliders(bool enabled) {
  for (const auto& ref : m_Colliders)
    if (Engine::Collider2D* collider = ref.Get()) collider->SetEnabled(enabled);
}

void BossEye::ShowBody(bool shown) {
  for (const auto& ref : m_Sprites)
    if (Engine::SpriteRenderer* sprite = ref.Get()) sprite->SetEnabled(shown);
  // The pupil's renderer is reached through the eye component, separately from m_Sprites.
  if (EyeBehaviour* eye = m_Eye.Get())
    if (Engine::SpriteRenderer* pupil = eye->Renderer()) pupil->SetEnabled(shown);
}

void BossEye::Disappear() {
  if (Engine::ParticleSystem* fx = m_DisappearFX.Get()) fx->Play();
  ShowBody(false);
  SetBodyColliders(false);
  Invoke("InstantiateAsteroid", PATTERN_DELAY, [this] { InstantiateAsteroid(); });
}

void BossEye::InstantiateAsteroid() {
  Engine::Transform& t = GetTransform();
  // The body is already hidden, so the jump to the origin is not seen, and the field is centred
  // there.
  t.SetPosition(glm::vec3(0));
  const std::vector<Engine::ObjectTemplate>& patterns = SecondPhase() ? m_AttackAsteroid_Phase_2 : m_AttackAsteroid;
  if (!patterns.empty()) {
    // The pick indexes the vector, so Range must exclude its upper bound; the emptiness check
    // keeps the range from being empty.
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(patterns.size())));
    // Under the boss's own level: the field goes with the fight if the run is left.
    Engine::GameObject& field = GetScene().Instantiate(patterns[pick], t.Position(), glm::quat(1, 0, 0, 0), t.Parent());
    GetScene().Destroy(field, PATTERN_LIFETIME);
  }
  // Counted from the field's start, the effect plays at 7.5 s, the field is removed at 8 s and the
  // body returns at 10 s, when the arena has been clear of the field for 2 s.
  Invoke("AppearFX", APPEAR_FX_DELAY, [this] { AppearFX(); });
  Invoke("Appear", APPEAR_DELAY, [this] { Appear(); });
}

void BossEye::AppearFX() {
  if (!m_PlaceToSpawn.empty()) {
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_PlaceToSpawn.size())));
    // Moved before the effect plays, so the effect announces the spot of the return. With no place
    // to choose, the eye stays at the origin.
    if (const Engine::Transform* place = m_PlaceToSpawn[pick].Get()) GetTransform().SetPosition(place->Position());
  }
  if (Engine::ParticleSystem* fx = m_AppearFX.Get()) fx->Play();
}

void BossEye::Appear() {
  if (Engine::ParticleSystem* fx = m_DisappearFX.Get()) fx->Play();
  ShowBody(true);
  SetBodyColliders(true);
  for (const auto& ref : m_Triangles)
    if (Rotator* triangle = ref.Get()) triangle->SetRotationSpeed(0);
  // No rest here: m_Attack is back at 0 after the vanishing act, so the laser's aim starts at
  // once.
  ChangePhase();
}

void BossEye::EnableCollider() { SetBodyColliders(true); }

// --- Hits, the transformation and the death ------------------------------------------

void BossEye::TakeDamage(int damage) {
  if (m_Death) return;
  AudioManager::Play(AudioEvents::Hit, false, Engine::Random::Range(0.9f, 1.1f));
  // Not clamped, unlike in the base: 10 damage on 4 life leaves -6, so the tests below use <= and
  // not equality.
  m_LifePoints -= damage;
  FlashHit(m_Sprites);
  if (m_LifePoints <= PHASE_2_LIFE) {
    // One heavy hit can both transform and kill: 200 damage on 160 life runs ChangeVisual and then
    // Death, whose burst cancels the calls ChangeVisual scheduled.
    if (!SecondPhase()) ChangeVisual();
    if (m_LifePoints <= 0 && !m_Death) {
      // Must come before Death, which cancels the delayed calls made here and schedules the needed
      // one again.
      DestroyEffect();
      Death();
      return;
    }
  }
  ShowHitEffect();
}

void BossEye::ResetColor() { Paint(m_Sprites, m_DefaultColor); }

void BossEye::ChangeVisual() {
  // Turns SecondPhase true, which keeps later hits from transforming the eye again and switches
  // the asteroid patterns.
  if (Engine::GameObject* phase2 = m_Phase_2.Get()) phase2->SetActive(true);
  StopLaser();
  // Has to follow StopLaser, which schedules a ChangePhase of its own. Left pending, that call
  // would start a second attack loop beside the one scheduled at the end of this method.
  CancelInvoke();
  m_FollowLaser = false;
  m_FollowLaserCounter = 0;
  SwitchLaserOff();
  // Cancelling everything also dropped the title's fade when the eye gets here early.
  DisableTitle();
  SetBodyColliders(false);
  Engine::DOShakePosition(GetTransform(), RAGE_SHAKE_DURATION, RAGE_SHAKE_STRENGTH, RAGE_SHAKE_VIBRATO, RAGE_SHAKE_RANDOMNESS, false,
                          true);
  const Engine::Color enemy = EnemyColor();
  for (const auto& ref : m_Sprites)
    if (Engine::SpriteRenderer* sprite = ref.Get()) {
      // The cancelling above also dropped the ResetColor of the hit that led here, so the colour
      // is set outright. White holds for 1 s and fades in 0.3 s, ending at 1.3 s, just when the
      // colliders come back.
      sprite->SetColor(Engine::Color::white);
      sprite->SetEnabled(true);
      Engine::DOColor(*sprite, enemy, RAGE_COLOR).SetDelay(RAGE_COLOR_DELAY);
    }
  Invoke("EnableCollider", RAGE_COLLIDER_DELAY, [this] { EnableCollider(); });
  EyeParts::Shake(APPEAR_SHAKE_DURATION, APPEAR_SHAKE_STRENGTH);
  AudioManager::Play(AudioEvents::Roar);
  // The single restart of the loop, 1 s after the boss roared itself through its 2.5 s shake.
  Invoke("ChangePhase", RAGE_DURATION, [this] { ChangePhase(); });
}

void BossEye::Death() {
  SwitchLaserOff();
  // Needed after SwitchLaserOff, which has just let the pupil follow again.
  if (EyeBehaviour* eye = m_Eye.Get()) eye->SetFollow(false);
  // From here on Update and TakeDamage return at once.
  m_Death = true;
  DeathBurst(glm::quat(1, 0, 0, 0));
  // The burst cancelled what DestroyEffect had just scheduled (its removal of the eye is not
  // a delayed call and stands).
  if (EnemyManager::Instance && EnemyManager::Instance->WaveIndex() == FINAL_WAVE) {
    // The kill is not reported again: on this wave DestroyEffect has already raised it directly.
    Invoke("Win", WIN_DELAY, [this] { Win(); });
    if (Library::Instance) Library::Instance->Immortal = true;
  } else {
    // Still ahead of the group's removal, which DestroyEffect set for 3.6 s in the same call of
    // TakeDamage.
    Invoke("EnemyKilled", KILL_REPORT_DELAY, [this] { EnemyKilled(); });
  }
}

}  // namespace Vorlaine::Shooter
