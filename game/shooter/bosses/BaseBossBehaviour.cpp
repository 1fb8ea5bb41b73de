/*
 * Carries a boss from its entrance to its removal. Bullet triggers lead to TakeDamage, which
 * lowers the life, lets the derived boss react in ChangePhase, flashes the sprites and, at zero,
 * calls DestroyEffect. State changes of the game arrive separately and tear the whole group down.
 * Timed steps are delayed calls keyed by a name, so a later step can cancel or restart an earlier
 * one; a bare CancelInvoke drops them all, which makes the order of cancelling and scheduling
 * matter.
 */
#include "game/shooter/bosses/BaseBossBehaviour.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/fx/CameraManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;
using Shooter2D::AudioEvents;
using Skills::Library;

namespace BossParts {

bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  // Compares squared distances, so no root is needed. The threshold is tiny: a single channel off
  // by 1/255 gives about 0.000015, far above it, and counts as different.
  return dr * dr + dg * dg + db * db + da * da < BaseBossBehaviour::SAME_COLOR;
}

void Shake(float duration, float strength) {
  if (Shaker::Instance) Shaker::Instance->Shake(duration, strength);
}

bool RunEnds(State state) { return state == State::RESULT || state == State::MENU; }

}  // namespace BossParts

Engine::Color BaseBossBehaviour::EnemyColor() {
  return DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
}

void BaseBossBehaviour::Start() {
  if (GameManager::Instance) {
    Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
    Listen(GameManager::Instance->OnStateChanged, [this](State s) { HideCanvases(s); });
  }
  // Without a palette the colours declared in the class stay in force. Derived starts that paint
  // with m_DefaultColor need this to have run.
  if (const DAManager* palette = DAManager::Instance) {
    m_DefaultColor = palette->SecondColor;
    m_FeedbackColor = palette->FirstColor;
  }
}

void BaseBossBehaviour::Appear(float fullScale) {
  Engine::Transform& t = GetTransform();
  t.SetLocalScale(glm::vec3(APPEAR_START_SCALE));
  // Growth takes 1 s and the show starts after 0.8 s, so the roar begins while the boss is still
  // growing.
  Engine::DOScale(t, fullScale, APPEAR_DURATION).SetEase(Engine::Ease::InOutBack);
  Invoke("AnimationAppear", ANIMATION_APPEAR_DELAY, [this] { AnimationAppear(); });
  if (Engine::UI::CanvasGroup* title = m_TitleGroup.Get()) {
    title->GetTransform().SetParent(nullptr);
    title->SetAlpha(0);
  }
  // Canvases place themselves on the screen from the scene root.
  if (Engine::GameObject* white = WhiteScreenCanvas()) white->GetTransform().SetParent(nullptr);
}

void BaseBossBehaviour::AnimationAppear() { ShowAppearance(std::nullopt); }

void BaseBossBehaviour::ShowAppearance(std::optional<float> roarPitch) {
  if (Engine::UI::CanvasGroup* title = m_TitleGroup.Get()) Engine::DOFade(*title, 1, TITLE_FADE);
  if (Engine::ParticleSystem* roar = m_PS_Roar.Get()) roar->Play();
  BossParts::Shake(APPEAR_SHAKE_DURATION, APPEAR_SHAKE_STRENGTH);
  AudioManager::Play(AudioEvents::Roar, false, roarPitch);
  if (CameraManager::Instance) CameraManager::Instance->BossApparitionEffect();
  // Counted from Appear, the title fades in at 0.8 s, starts to fade out at 3.8 s and is gone at
  // 4.1 s.
  Invoke("DisableTitle", TITLE_DURATION, [this] { DisableTitle(); });
}

void BaseBossBehaviour::DisableTitle() {
  if (Engine::UI::CanvasGroup* title = m_TitleGroup.Get()) Engine::DOFade(*title, 0, TITLE_FADE);
}

void BaseBossBehaviour::OnTriggerEnter2D(Engine::Collider2D& other) {
  if (!GameManager::Instance || GameManager::Instance->CurrentState != State::INGAME) return;
  if (!other.CompareTag("Bullet") || m_LifePoints == 0) return;
  // A collider tagged as a bullet but without a BulletBehaviour still costs one life point.
  int damage = 1;
  if (auto* bullet = other.GetGameObject().GetComponent<BulletBehaviour>()) {
    damage = bullet->Damage();
    if (bullet->DestroyOnCollision()) bullet->DestroyEffect();
  }
  // Guards overrides of TakeDamage that let life fall below zero: the early return above tests for
  // exactly zero, so such a boss still consumes the bullet but takes no more damage.
  if (m_LifePoints > 0) TakeDamage(damage);
}

void BaseBossBehaviour::TakeDamage(int damage) {
  if (m_LifePoints <= 0) return;
  AudioManager::Play(AudioEvents::Hit, false, Engine::Random::Range(0.9f, 1.1f));
  m_LifePoints -= damage;
  // Clamped before ChangePhase, so that call sees 0 and not -2 when 5 damage meets 3 life.
  if (m_LifePoints <= 0) m_LifePoints = 0;
  // Runs before the flash and DestroyEffect schedule their calls; a CancelInvoke made in a boss's
  // ChangePhase therefore does not drop those.
  ChangePhase();
  FlashHit(Sprites(&m_Sprite, 1));
  if (m_LifePoints <= 0) {
    DestroyEffect();
    return;
  }
  ShowHitEffect();
}

void BaseBossBehaviour::FlashHit(Sprites sprites) {
  if (Engine::Transform* visual = m_Visual.Get()) Engine::DOKill(*visual);
  const Engine::SpriteRenderer* first = sprites.empty() ? nullptr : sprites.front().Get();
  // The first sprite decides for the whole set. A hit during a flash goes back to the default
  // colour, so rapid hits flicker instead of holding one steady colour.
  const bool flashing = first && BossParts::SameColor(first->GetColor(), m_FeedbackColor);
  Paint(sprites, flashing ? m_DefaultColor : m_FeedbackColor);
  // Restarts the timer: with hits at 0 and 0.05 s the colour resets at 0.15 s, not at 0.1 s.
  CancelInvoke("ResetColor");
  Invoke("ResetColor", FEEDBACK_DURATION, [this] { ResetColor(); });
}

void BaseBossBehaviour::ShowHitEffect() const {
  if (PoolManager::Instance)
    if (Engine::GameObject* fx = PoolManager::Instance->PoolTake(PoolType::FX_ENEMY_HIT))
      fx->GetTransform().SetPosition(GetTransform().Position());
}

void BaseBossBehaviour::Paint(Sprites sprites, const Engine::Color& color) {
  for (const auto& ref : sprites)
    if (Engine::SpriteRenderer* sprite = ref.Get()) sprite->SetColor(color);
}

void BaseBossBehaviour::ResetColor() { Paint(Sprites(&m_Sprite, 1), m_DefaultColor); }

void BaseBossBehaviour::DestroyEffect() {
  if (Engine::UI::CanvasGroup* title = m_TitleGroup.Get()) Engine::DOFade(*title, 0, TITLE_FADE);
  BossParts::Shake(KILL_SHAKE_DURATION, KILL_SHAKE_STRENGTH);
  // The last wave's boss does not remove its group here; it has to stay for the delayed Win, and
  // Behave removes it on RESULT or MENU.
  if (EnemyManager::Instance && EnemyManager::Instance->WaveIndex() == FINAL_WAVE) {
    // Set before EnemyKilled raises its event, so listeners already find it true.
    if (Library::Instance) Library::Instance->BossKilled = true;
    EnemyKilled();
    if (Library::Instance) Library::Instance->Immortal = true;
    if (Engine::UI::Image* white = m_WhiteScreen.Get())
      Engine::DOFade(*white, 1, WHITE_SCREEN_DURATION).SetDelay(WHITE_SCREEN_DELAY).SetEase(Engine::Ease::Linear);
    // Matches the white screen, which waits 2 s and fades for 4 s: the run ends as the screen
    // becomes fully white.
    Invoke("Win", WIN_DELAY, [this] { Win(); });
    return;
  }
  // The report at 3.5 s must come before the group's removal at 3.6 s, because this component
  // makes the report and goes with the group.
  Invoke("EnemyKilled", KILL_REPORT_DELAY, [this] { EnemyKilled(); });
  // The whole fight goes (its places, areas and obstacles with the boss): nothing of it
  // may stay for the next waves and runs once its boss, which would remove it, is gone.
  GetScene().Destroy(SpawnedGroup(), REMOVAL_DELAY);
}

// Callers must schedule their own follow-up after this, since the bare CancelInvoke drops every
// pending call, including those DestroyEffect has just made.
void BaseBossBehaviour::DeathBurst(const glm::quat& explosionRotation) {
  m_Phase = BossPhase::DEATH;
  AudioManager::Play(AudioEvents::WormDeath);
  Engine::Transform& t = GetTransform();
  // Has to precede the death shake, which is a tween on the same transform and would otherwise be
  // killed too.
  Engine::DOKill(t);
  StopAllCoroutines();
  CancelInvoke();
  // Parented to the boss, so the explosion is removed along with it.
  if (m_Explosion) GetScene().Instantiate(m_Explosion, t.Position(), explosionRotation, &t);
  // At 50 s the trembling outlasts both the 3.6 s removal and the 6 s wait for Win.
  Engine::DOShakePosition(t, DEATH_SHAKE_DURATION, DEATH_SHAKE_STRENGTH, DEATH_SHAKE_VIBRATO, DEATH_SHAKE_RANDOMNESS, false,
                          true);
  std::vector<Engine::Collider2D*> colliders;
  GetGameObject().GetComponentsInChildren(colliders, true);
  for (Engine::Collider2D* c : colliders) c->SetEnabled(false);
}

void BaseBossBehaviour::EnemyKilled() {
  if (WaveInfo::Instance) WaveInfo::Instance->OnEnemyKilled.Raise();
}

void BaseBossBehaviour::Win() {
  if (GameManager::Instance) GameManager::Instance->Win();
}

// Looks the canvas up from the image each time, so Appear and OnDestroy reach the same object even
// after it was detached from the group. Null when there is no image or no canvas above it.
Engine::GameObject* BaseBossBehaviour::WhiteScreenCanvas() const {
  const Engine::UI::Image* white = m_WhiteScreen.Get();
  if (!white) return nullptr;
  auto* canvas = white->GetGameObject().GetComponentInParent<Engine::UI::Canvas>();
  return canvas ? &canvas->GetGameObject() : nullptr;
}

Engine::GameObject& BaseBossBehaviour::SpawnedGroup() const {
  Engine::Transform* root = &GetTransform();
  // Stops early when there are fewer than two parents: a boss with one parent yields that parent,
  // one with none yields itself.
  for (int level = 0; level < 2 && root->Parent(); ++level) root = root->Parent();
  return root->GetGameObject();
}

void BaseBossBehaviour::Behave(State state) {
  if (!BossParts::RunEnds(state)) return;
  // At once, not with the group at the end of the frame: a Win due in this very frame
  // would end, from the menu, a run that was left.
  CancelInvoke();
  GetScene().Destroy(SpawnedGroup());
}

// The title is no longer in the group, so it can fade out while the boss goes; OnDestroy removes
// it after the same TITLE_FADE.
void BaseBossBehaviour::HideCanvases(State state) {
  if (BossParts::RunEnds(state)) DisableTitle();
}

void BaseBossBehaviour::OnDestroy() {
  // The detached canvases go with their boss; the title after its fade.
  if (Engine::UI::CanvasGroup* title = m_TitleGroup.Get()) GetScene().Destroy(title->GetGameObject(), TITLE_FADE);
  if (Engine::GameObject* white = WhiteScreenCanvas()) GetScene().Destroy(*white);
}

}  // namespace Vorlaine::Shooter
