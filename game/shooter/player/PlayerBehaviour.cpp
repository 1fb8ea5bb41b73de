/*
 * Runs the ship's life cycle from game states and trigger contacts. Entering play calls
 * Initialize, which resets the ship and copies the record's values to the sibling components. A
 * contact starts Co_TakeDamage, which waits out a short grace time, then applies the hit,
 * knockback and blinking. Two flags steer this: m_ShouldTakeDamage marks a hit in progress and
 * m_Invincible blocks new ones, and ResetInvincibility clears both after a hit or a dash. When no
 * lives are left, a delayed "Lose" ends the run unless a state change cancels it first.
 */
#include "game/shooter/player/PlayerBehaviour.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/enemies/EnemyBullet.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/player/DashBehaviour.h"
#include "game/shooter/player/PlayerController.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/skills/GuardianAngelManager.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/SkillManager.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;
using Skills::Library;

void PlayerBehaviour::Awake() {
  // The lambda captures nothing and reads Instance when called, so it does not depend on this ship
  // still existing; with no ship or no record it returns nullopt.
  GameManager::SetShipMusicSource([]() -> std::optional<AudioEvents> {
    if (!Instance || !Instance->Data) return std::nullopt;
    return Instance->Data->BGM;
  });
  m_DashBehaviour = GetGameObject().GetComponent<DashBehaviour>();
  m_ShootBehaviour = GetGameObject().GetComponent<ShootBehaviour>();
  m_PlayerController = GetGameObject().GetComponent<PlayerController>();
}

void PlayerBehaviour::Start() {
  Listen(OnDash, [this] { TriggerInvincibility(); });
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  Listen(OnOverHeat, [this] { ChangeVisualOverHeat(); });
  Listen(OnEndOverHeat, [this] { ResetVisualOverHeat(); });
}

void PlayerBehaviour::SetVisible(bool visible) {
  Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get();
  if (!sprite) return;
  // Hiding removes the sprite and leaves the object active. Without Data there is no sprite to
  // show, so the ship stays hidden even when visible is true.
  if (visible && Data) sprite->SetSprite(Data->Visual);
  else sprite->ClearSprite();
}

void PlayerBehaviour::Behave(State state) {
  const State previous = GameManager::Instance->PreviousState;
  if (state == State::MENU) {
    SetVisible(false);
    // A run left for the menu (a pause, then the menu, just after the last life went) does
    // not end later in RESULT, crediting the abandoned run.
    CancelInvoke("Lose");
    return;
  }
  // Resuming must not reset the run. The MENU case is handled above this test, so leaving a paused
  // run for the menu still hides the ship and cancels "Lose".
  if (previous == State::PAUSE) return;
  if (state == State::INGAME || state == State::TUTORIAL) {
    // Play that goes on from the tutorial keeps the ship's position and lives.
    if (previous != State::TUTORIAL) Initialize();
  } else if (state == State::RESULT) {
    SetVisible(false);
    // The run has ended (a ship lost after the last boss's Win was due): it ends once.
    CancelInvoke("Lose");
  }
}

void PlayerBehaviour::Initialize() {
  const Engine::Color first = DAManager::Instance ? DAManager::Instance->FirstColor : Engine::Color::white;
  if (Engine::ParticleSystem* trail = m_PS_Movement.Get()) {
    trail->Main().startColor = first;
    trail->Play();
  }
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get()) sprite->SetColor(first);
  SetVisible(true);

  Engine::Transform& t = GetTransform();
  t.SetPosition(glm::vec3(0));
  // The ship grows from nothing to full size in one second, going slightly past it on the way
  // because of OutBack.
  t.SetLocalScale(glm::vec3(0));
  Engine::DOScale(t, 1.0f, 1.0f).SetEase(Engine::Ease::OutBack);

  m_OnOverHeat = false;
  // Without a record, the lives, dash limit and speed keep their present values.
  if (Data) {
    m_LifePoints = Data->LifeCount;
    if (m_DashBehaviour) m_DashBehaviour->m_DashCountMax = Data->DashCount;
    if (m_PlayerController) m_PlayerController->m_Speed = Data->Speed;
  }
  if (Skills::SkillManager::Instance) Skills::SkillManager::Instance->GetSkills();
  if (Data && m_ShootBehaviour) {
    ShootBehaviour& s = *m_ShootBehaviour;
    s.m_OverwhelmPerShoot = Data->OverheatPerShoot;
    s.m_OverwhelmWaitingTime = Data->OverheatDuration;
    s.m_ShootCooldown = Data->ShootCooldown;
    s.m_BulletType = Data->BulletType;
    s.m_BulletSound = Data->BulletAudio;
    s.m_ShakeDuration = Data->ShootBulletShakeDuration;
    s.m_ShakeStrength = Data->ShootBulletShakeStrength;
  }
  if (Engine::Transform* holder = m_OverheatParent.Get()) {
    // The holder is meant for a single skill object, so the one from the previous run goes before
    // this run's is added.
    if (holder->ChildCount() > 0) GetScene().Destroy(holder->GetChild(0)->GetGameObject());
    if (Data && Data->OverheatSkill) GetScene().Instantiate(Data->OverheatSkill, holder->Position(), holder->Rotation(), holder);
  }
}

void PlayerBehaviour::OnContact(Engine::Collider2D& other) {
  Engine::GameObject& o = other.GetGameObject();
  if (!o.CompareTag("Enemy") && !o.CompareTag("EnemyBullet") && !o.CompareTag("Shield")) return;
  // Stay events arrive here as well as enter events, so an enemy still touching the ship when
  // invincibility ends starts a new hit. A ship with no lives left takes none.
  if (m_Invincible || m_LifePoints <= 0) return;
  // A bullet that touches during another hit's grace time is still used up, although Co_TakeDamage
  // then ignores it.
  if (o.CompareTag("EnemyBullet"))
    if (auto* bullet = o.GetComponent<EnemyBullet>(); bullet && bullet->DestroyOnTouch()) bullet->ReturnToPool();
  StartCoroutine(Co_TakeDamage(o.GetTransform().Position()));
}

// The position is passed by value because the routine goes on after OnContact has returned, when
// the other object may have moved or gone.
Engine::Routine PlayerBehaviour::Co_TakeDamage(glm::vec3 otherPosition) {
  if (m_ShouldTakeDamage) co_return;
  // Acts as a lock: with contacts at 0.00 and 0.02 s, the second returns above and only the first
  // lands, at about 0.06 s. It stays set until ResetInvincibility, also when a dash avoids the
  // hit.
  m_ShouldTakeDamage = true;
  co_await Engine::WaitForSeconds(GRACE_WINDOW);
  // A dash inside the grace window made the ship invincible: the hit never lands.
  if (m_Invincible) co_return;

  RepulsionEffect();
  bool saved = false;
  if (Skills::GuardianAngelManager::Instance && Skills::GuardianAngelManager::Instance->Activate()) {
    saved = true;
    AudioManager::Play(AudioEvents::GuardianAngel);
    if (m_PS_Feather) GetScene().Instantiate(m_PS_Feather, GetTransform().Position());
  }
  const bool tutorial = GameManager::Instance && GameManager::Instance->CurrentState == State::TUTORIAL;
  // A saved ship or one in the tutorial still goes through TakeDamage with 0, so listeners to
  // OnTakeDamage react though no life is lost.
  TakeDamage(saved || tutorial ? 0 : 1);

  Engine::Transform& t = GetTransform();
  glm::vec3 away = t.Position() - otherPosition;
  away = glm::length(away) > 1e-5f ? glm::normalize(away) : glm::vec3(0);
  // This must follow TakeDamage, whose DOKill would stop the move. A ship at (1, 0) hit from (0,
  // 0) is pushed 2 units, to (3, 0); if both are at the same point, it stays put.
  Engine::DOMove(t, t.Position() + away * 2.0f, 0.2f).SetEase(Engine::Ease::OutBack);
  m_Invincible = true;
  if (Shaker::Instance) Shaker::Instance->Shake(0.05f, 0.5f);

  const float invincibility = m_InvincibilityDelay + (Library::Instance ? Library::Instance->ImmortalDelay : 0.0f);
  // Ends an earlier blink; this routine carries on to its end.
  StopAllCoroutines();
  // Ten blinks fill the invincible time exactly: with 0.4 s and no added delay, each takes 0.04 s,
  // half fading out and half fading in.
  StartCoroutine(CO_Blink(10, invincibility / 10));
  Invoke("ResetInvincibility", invincibility, [this] { ResetInvincibility(); });
}

Engine::Routine PlayerBehaviour::CO_Blink(int blinkCount, float blinkDuration) {
  const float half = blinkDuration / 2;
  for (int i = 0; i < blinkCount; ++i) {
    if (Engine::SpriteRenderer* s = m_SpriteRenderer.Get()) Engine::DOFade(*s, 0.2f, half).SetEase(Engine::Ease::InOutSine);
    co_await Engine::WaitForSeconds(half);
    // The sprite is fetched again after the wait, since it may have gone meanwhile. Each blink
    // ends at full opacity.
    if (Engine::SpriteRenderer* s = m_SpriteRenderer.Get()) Engine::DOFade(*s, 1.0f, half).SetEase(Engine::Ease::InOutSine);
    co_await Engine::WaitForSeconds(half);
  }
}

void PlayerBehaviour::RepulsionEffect() {
  // The query fills a fixed array, so at most 64 colliders are handled; those without an
  // EnemyBehaviour are passed over.
  std::array<Engine::Collider2D*, REPULSION_QUERY_CAPACITY> found{};
  const int count = Engine::Physics2D::OverlapCircleAll(glm::vec2(GetTransform().Position()), m_RepulsionRadius, found);
  for (int i = 0; i < count; ++i)
    if (auto* enemy = found[i]->GetGameObject().GetComponent<EnemyBehaviour>()) enemy->KnockOut(REPULSION_KNOCK_OUT);
  if (m_Repulsion) GetScene().Instantiate(m_Repulsion, GetTransform().Position());
}

void PlayerBehaviour::TakeDamage(int value) {
  // An immortal ship leaves before the event, so unlike a hit of 0 this raises no OnTakeDamage.
  if (Library::Instance && Library::Instance->Immortal) return;
  Engine::DOKill(GetTransform());
  m_LifePoints -= value;
  OnTakeDamage.Raise();
  if (m_LifePoints <= 0) {
    DestroyEffect();
    // The delay leaves time for the death effect. Behave cancels this by the same name, so the
    // string must match there.
    Invoke("Lose", LOSE_DELAY, [this] { Lose(); });
  }
}

// The ship object itself is kept: only its trail and sprite go, and Initialize brings both back
// for the next run.
void PlayerBehaviour::DestroyEffect() {
  OnPlayerDead.Raise();
  if (m_DeathParticle) GetScene().Instantiate(m_DeathParticle, GetTransform().Position());
  if (Engine::ParticleSystem* trail = m_PS_Movement.Get()) trail->Stop();
  SetVisible(false);
}

void PlayerBehaviour::Lose() {
  if (GameManager::Instance) GameManager::Instance->Lose();
}

void PlayerBehaviour::Heal() {
  // A lost ship stays lost: its "Lose" is already on its way.
  if (m_LifePoints <= 0) return;
  // At full lives, say 3 of 3, the count stays at 3 but OnHeal is still raised. Without a record
  // there is no upper limit.
  const int cap = Data ? Data->LifeCount : m_LifePoints + 1;
  m_LifePoints = std::min(m_LifePoints + 1, cap);
  OnHeal.Raise();
}

void PlayerBehaviour::TriggerInvincibility() {
  // A dash during the invincible time after a hit changes nothing, so the reset already due keeps
  // its time.
  if (m_Invincible) return;
  // With the collider off, a dash passes through enemies without contact; a hit leaves it on and
  // relies on m_Invincible alone.
  if (Engine::Collider2D* c = m_Collider.Get()) c->SetEnabled(false);
  m_Invincible = true;
  Invoke("ResetInvincibility", DASH_INVINCIBILITY, [this] { ResetInvincibility(); });
}

void PlayerBehaviour::ResetInvincibility() {
  if (Engine::Collider2D* c = m_Collider.Get()) c->SetEnabled(true);
  m_Invincible = false;
  // Releases the lock taken in Co_TakeDamage; without this no later contact could hurt the ship.
  m_ShouldTakeDamage = false;
}

void PlayerBehaviour::ChangeVisualOverHeat() {
  if (Engine::SpriteRenderer* s = m_SpriteRenderer.Get()) s->SetColor(m_OverHeatColor);
  m_OnOverHeat = true;
}

void PlayerBehaviour::ResetVisualOverHeat() {
  // Returns to the color Initialize gave the ship, white if there is no DAManager.
  if (Engine::SpriteRenderer* s = m_SpriteRenderer.Get())
    s->SetColor(DAManager::Instance ? DAManager::Instance->FirstColor : Engine::Color::white);
  m_OnOverHeat = false;
}

}  // namespace Vorlaine::Shooter
