/*
 * Drives two alternating attacks through a few flags that Update reads. StartPhase picks the
 * attack from m_Phase and m_Phase_1_Attack. The charge goes through Spin, Launch, _Launch and
 * Dash, the jumps through JumpStep, JumpEnd and CanJumpAgain, and both lead back to StartPhase.
 * Delayed Invoke calls link the steps, so stopping an attack means clearing the flags and
 * cancelling those calls together, as StopAttacks does. ChangePhase cuts into a running attack
 * just for the change of looks and for death.
 */
#include "game/shooter/bosses/Boss_Knight.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/KnightBulletBehaviour.h"
#include "game/shooter/bosses/WaveBullet.h"
#include "game/shooter/fx/Shaker.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;
using Shooter2D::AudioEvents;

namespace KnightParts {

void ImpactShake() {
  if (Shaker::Instance) Shaker::Instance->Shake(Boss_Knight::IMPACT_SHAKE_DURATION, Boss_Knight::IMPACT_SHAKE_STRENGTH);
}

// Half transparent while airborne, opaque again as it comes down.
void FadeWhileAirborne(Engine::SpriteRenderer& sprite) {
  Engine::DOFade(sprite, Boss_Knight::AIRBORNE_ALPHA, Boss_Knight::AIRBORNE_FADE);
  Engine::DOFade(sprite, 1, Boss_Knight::AIRBORNE_FADE).SetDelay(Boss_Knight::DESCENT_DELAY);
}

}  // namespace KnightParts

void Boss_Knight::Start() {
  m_Phase_1_Attack = Engine::Random::Range(0, 2);
  BaseBossBehaviour::Start();
  Appear(FULL_SCALE);
  if (Engine::SpriteRenderer* body = m_Sprite.Get()) body->SetColor(EnemyColor());
  if (m_JumpPlaces.empty()) Engine::Log::Error("Boss_Knight", "no landing places: the knight cannot jump");
  Invoke("StartPhase", FIRST_ATTACK_DELAY, [this] { StartPhase(); });
}

void Boss_Knight::AnimationAppear() { ShowAppearance(ROAR_PITCH); }

void Boss_Knight::StartPhase() {
  switch (m_Phase) {
    case BossPhase::PHASE_1:
      if (m_Phase_1_Attack == 0) Attack_1(PHASE_1_SPIN.x, PHASE_1_SPIN.y);
      else Attack_2();
      break;
    case BossPhase::PHASE_2:
    case BossPhase::PHASE_3:
      if (m_Phase_1_Attack == 0) Attack_1(LATER_SPIN.x, LATER_SPIN.y);
      else Attack_2();
      break;
    case BossPhase::DEATH:
      DeathBurst(glm::quat(1, 0, 0, 0));
      return;
    default:
      throw std::out_of_range(fmt::format("m_Phase: the knight has no attack for phase {}", static_cast<int>(m_Phase)));
  }
  // Advanced when the attack is chosen, so one that is cut short still counts: after an
  // interrupted charge the jumps follow.
  m_Phase_1_Attack = (m_Phase_1_Attack + 1) % 2;
}

void Boss_Knight::Update() {
  if (m_Rotate) {
    Spin();
    return;
  }
  // Dash can end in StartPhase and so set m_Jump, in which case the first jump starts in this same
  // frame.
  if (m_Launch) Dash();
  if (m_Jump) JumpStep();
}

// --- The charge ----------------------------------------------------------------------

void Boss_Knight::Attack_1(float minSpin, float maxSpin) {
  m_Jump = false;
  m_CurrentSpeed = 0;
  m_CounterRotation = 0;
  m_Rotate = true;
  m_Launch = false;
  m_Collision = 0;
  // The dash follows the way the knight faces when the spin stops, so the random duration also
  // varies its heading.
  Invoke("Launch", Engine::Random::Range(minSpin, maxSpin), [this] { Launch(); });
}

void Boss_Knight::Spin() {
  const float dt = Engine::Time::DeltaTime();
  // Position on the curve, held at 1: after the first second the spin keeps the speed the curve
  // gives there.
  m_CounterRotation = std::min(m_CounterRotation + dt, 1.0f);
  GetTransform().Rotate({0, 0, m_RotationSpeed * m_AnimationCurveRotation.Evaluate(m_CounterRotation) * dt});
}

// Ends the spin without moving yet: the knight stands still for m_WaitingTimeBeforeLaunch, already
// facing the way it will dash.
void Boss_Knight::Launch() {
  m_Rotate = false;
  Invoke("_Launch", m_WaitingTimeBeforeLaunch, [this] { _Launch(); });
}

void Boss_Knight::_Launch() {
  m_Launch = true;
  m_CurrentSpeed = m_LaunchSpeed;
}

void Boss_Knight::Dash() {
  Engine::Transform& t = GetTransform();
  const float dt = Engine::Time::DeltaTime();
  const glm::vec3 up = t.Up();
  const glm::vec3 position = t.Position();
  // One wall a frame, x first: a corner costs two bounces in two frames.
  const float x = position.x + up.x * dt * m_CurrentSpeed;
  bool bounced = false;
  // Tests where the step would end, so the heading turns before the wall is crossed. At x 4.95
  // with a limit of 5, up.x 0.6, speed 10 and dt 0.02, the step would reach 5.07; up.x becomes
  // -0.6 and the knight moves to 4.83.
  if (x > m_ClampX.y || x < m_ClampX.x) {
    t.SetUp({-up.x, up.y, up.z});
    bounced = true;
  } else {
    const float y = position.y + up.y * dt * m_CurrentSpeed;
    if (y > m_ClampY.y || y < m_ClampY.x) {
      t.SetUp({up.x, -up.y, up.z});
      bounced = true;
    }
  }
  if (bounced) {
    KnightParts::ImpactShake();
    ++m_Collision;
  }
  t.SetPosition(t.Position() + t.Up() * dt * m_CurrentSpeed);

  const int bouncesBeforeBraking = m_Phase == BossPhase::PHASE_3 ? PHASE_3_BOUNCES_BEFORE_BRAKING : BOUNCES_BEFORE_BRAKING;
  if (m_Collision < bouncesBeforeBraking) return;
  // Braking starts in the frame of the last required bounce. From a speed of 10 it takes about a
  // second, and walls still turn the knight meanwhile.
  m_CurrentSpeed -= BRAKING * dt;
  if (m_CurrentSpeed > 0) return;
  m_CurrentSpeed = 0;
  // m_Launch is still true here; both attacks clear it, which is what ends the dash.
  StartPhase();
}

// --- The jumps -----------------------------------------------------------------------

void Boss_Knight::Attack_2() {
  m_CurrentSpeed = 0;
  // Both must be off while the levelling tween runs: Spin would turn the knight against it, and
  // Dash would follow the turning heading.
  m_Rotate = false;
  m_Launch = false;
  m_Jump = true;
  m_CanShoot = true;
  Engine::DORotate(GetTransform(), {0, 0, 0}, LEVELLING).SetEase(Engine::Ease::InOutBack);
  m_CounterRotation = 0;
  m_Collision = 0;
}

bool Boss_Knight::HornShown() const { return m_Horn && m_Horn->GetGameObject().ActiveInHierarchy(); }

void Boss_Knight::SetColliders(bool enabled) {
  if (Engine::Collider2D* body = m_Collider.Get()) body->SetEnabled(enabled);
  if (HornShown())
    if (Engine::Collider2D* horn = m_HornCollider.Get()) horn->SetEnabled(enabled);
}

void Boss_Knight::JumpStep() {
  // A set m_JumpTransform marks a jump under way or its cooldown; CanJumpAgain clears it.
  if (m_JumpTransform || m_JumpPlaces.empty()) return;
  AudioManager::Play(AudioEvents::KnightJump);
  const int places = static_cast<int>(m_JumpPlaces.size());
  Engine::Ref<Engine::Transform> place = m_JumpPlaces[static_cast<size_t>(Engine::Random::Range(0, places))];
  // Draws again while the place is the last one used, but ten times at most, so a single place
  // cannot hang the loop. With two places and even odds, a repeat takes eleven equal draws, 1 in
  // 2048.
  for (int pick = 0; pick < EXTRA_PICKS && place == m_JumpPreviousTransform; ++pick)
    place = m_JumpPlaces[static_cast<size_t>(Engine::Random::Range(0, places))];
  m_JumpTransform = place;
  SetColliders(false);

  Engine::Transform& t = GetTransform();
  // Timeline from here: the move runs from 0.2 s to 1.0 s, the fade and scale return from 0.9 s to
  // 1.1 s, and JumpEnd restores the colliders at 1.1 s. These delays have to change together.
  if (place) Engine::DOMove(t, place->Position(), FLIGHT).SetDelay(TAKE_OFF).SetEase(Engine::Ease::Linear);
  if (Engine::SpriteRenderer* body = m_Sprite.Get()) KnightParts::FadeWhileAirborne(*body);
  if (HornShown())
    if (Engine::SpriteRenderer* horn = m_HornSpriteRenderer.Get()) KnightParts::FadeWhileAirborne(*horn);
  if (Engine::Transform* visual = m_Visual.Get()) {
    Engine::DOScale(*visual, AIRBORNE_SCALE, AIRBORNE_FADE);
    Engine::DOScale(*visual, 1, AIRBORNE_FADE).SetDelay(DESCENT_DELAY).SetEase(Engine::Ease::OutBack);
  }
  Invoke("JumpEnd", LANDING_DELAY, [this] { JumpEnd(); });
}

void Boss_Knight::JumpEnd() {
  ++m_JumpCount;
  AudioManager::Play(AudioEvents::Knight_Fall);
  KnightParts::ImpactShake();
  SetColliders(true);
  // Has to come before StartPhase: after the third jump the charge is next, and the m_Rotate it
  // sets would make Shockwave return without firing.
  Shockwave();
  if (m_JumpCount == JUMPS_PER_ATTACK) {
    if (m_Phase == BossPhase::PHASE_3) {
      m_Jump = false;
      Invoke("StartPhase", PHASE_3_PAUSE_AFTER_JUMPS, [this] { StartPhase(); });
    } else {
      StartPhase();
    }
    m_JumpCount = 0;
    // Frees the next series while the charge is on. The shortest spin (2 s), the default wait (1
    // s) and the braking outlast these 3 s, so the mark is clear when the jumps come round again.
    Invoke("CanJumpAgain", NEXT_SERIES_DELAY, [this] { CanJumpAgain(); });
    return;
  }
  const float delay = m_Phase == BossPhase::PHASE_3 ? PHASE_3_NEXT_JUMP_DELAY : NEXT_JUMP_DELAY;
  Invoke("CanJumpAgain", delay, [this] { CanJumpAgain(); });
}

void Boss_Knight::CanJumpAgain() {
  m_JumpPreviousTransform = m_JumpTransform;
  m_JumpTransform = nullptr;
}

void Boss_Knight::Shockwave() {
  if (!m_CanShoot || m_Rotate || !PoolManager::Instance) return;
  m_Angle = LANDING_ANGLE;
  Engine::Transform& knight = GetTransform();
  if (m_Phase == BossPhase::PHASE_3) {
    for (int i = 0; i < LANDING_BULLETS; ++i) {
      Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_KNIGHT);
      if (!o) break;
      Engine::Transform& t = o->GetTransform();
      t.SetPosition(knight.Position());
      // Gives 45, 135, 225 and 315 degrees. The rotation comes first because Right() depends on
      // it: at 45 degrees the bullet starts about (0.71, 0.71) from the knight.
      t.SetEulerAngles({0, 0, static_cast<float>(i) * 90 + m_Angle});
      t.SetPosition(t.Position() + t.Right() * LANDING_BULLET_DISTANCE);
      if (auto* bullet = o->GetComponent<KnightBulletBehaviour>()) bullet->Launch(0, nullptr, &knight);
    }
  }
  if (Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_WAVE)) {
    o->GetTransform().SetPosition(knight.Position());
    if (auto* ring = o->GetComponent<WaveBullet>()) ring->Launch(0, nullptr, &knight);
  }
}

// --- Phases --------------------------------------------------------------------------

void Boss_Knight::StopAttacks() {
  m_CurrentSpeed = 0;
  m_CounterRotation = 0;
  m_Collision = 0;
  // CancelInvoke below also drops a pending CanJumpAgain, so without this line the next series
  // would never take off.
  m_JumpTransform = nullptr;
  m_Rotate = false;
  m_Launch = false;
  m_Jump = false;
  m_CanShoot = false;
  CancelInvoke();
}

void Boss_Knight::ChangePhase() {
  // Lowest threshold first: a hit from 120 to -5 goes straight to DEATH, with no change of looks.
  // PHASE_2 interrupts nothing; its shorter spin applies from the next charge.
  if (m_LifePoints <= 0) {
    if (Engine::Collider2D* horn = m_HornCollider.Get()) horn->SetEnabled(false);
    StopAttacks();
    m_Phase = BossPhase::DEATH;
    StartPhase();
  } else if (m_LifePoints <= PHASE_3_LIFE) {
    m_Phase = BossPhase::PHASE_3;
    if (!m_VisualChanged) ChangeVisual();
  } else if (m_LifePoints <= PHASE_2_LIFE) {
    m_Phase = BossPhase::PHASE_2;
  }
}

void Boss_Knight::ChangeVisual() {
  m_VisualChanged = true;
  for (const auto& ref : m_SecondPhaseObjectToEnable)
    if (Engine::GameObject* o = ref.Get()) o->SetActive(true);
  // Cancelling everything would also drop the title's fade when the knight gets here within
  // its first seconds; the banner fades now instead.
  DisableTitle();
  StopAttacks();
  Engine::Transform& t = GetTransform();
  Engine::DORotate(t, {0, 0, 0}, LEVELLING);
  if (Engine::Transform* horn = m_Horn.Get()) {
    Engine::DOLocalMove(*horn, m_HornNewPosition, HORN_MOVE).SetDelay(HORN_DELAY);
    Engine::DOScale(*horn, m_HornNewScale, HORN_GROWTH).SetDelay(HORN_DELAY).SetEase(Engine::Ease::InOutBack);
  }
  if (Engine::SpriteRenderer* horn = m_HornSpriteRenderer.Get()) {
    horn->SetColor(Engine::Color::white);
    Engine::DOColor(*horn, EnemyColor(), HORN_COLOR).SetDelay(HORN_COLOR_DELAY);
  }
  Engine::DOShakePosition(t, RAGE_SHAKE_DURATION, RAGE_SHAKE_STRENGTH, RAGE_SHAKE_VIBRATO, RAGE_SHAKE_RANDOMNESS, false, true);
  if (Engine::SpriteRenderer* body = m_Sprite.Get()) body->SetSprite(m_SecondPartSprite);
  // Attacks resume after the shake (2.5 s) and the horn's growth and colour (both done at 3 s);
  // the horn's slide runs on until 4 s.
  Invoke("StartPhase", RAGE_DURATION, [this] { StartPhase(); });
}

}  // namespace Vorlaine::Shooter
