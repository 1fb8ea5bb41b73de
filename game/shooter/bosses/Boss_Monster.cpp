/*
 * Runs the monster's cycle on two parallel timelines. Attack calls Teleport, which hides the
 * monster and schedules its move and return through Invoke, while a coroutine places the bullets
 * and ends by scheduling the next Attack. The claws differ: their coroutine makes the move itself
 * once they are over. TakeDamage starts the second phase, which stops both timelines and begins
 * the cycle again, and leads to Death. The colliders are off while the monster is hidden, so the
 * delays decide how long it can be hit.
 */
#include "game/shooter/bosses/Boss_Monster.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/BulletMonsterBoss.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;
using Shooter2D::AudioEvents;
using Skills::Library;

namespace MonsterParts {

constexpr float DEGREES = 57.29578f;
constexpr float CLOSE = 0.00001f;

void Shake(float duration, float strength) {
  if (Shaker::Instance) Shaker::Instance->Shake(duration, strength);
}

// The list must not be empty; Attack_3 checks both lists before calling this.
const Engine::Ref<Engine::Transform>& RandomPlace(const std::vector<Engine::Ref<Engine::Transform>>& places) {
  return places[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(places.size())))];
}

}  // namespace MonsterParts

void Boss_Monster::Start() {
  BaseBossBehaviour::Start();
  Appear(1);
  if (m_PlacesToSpawn.size() < 2) Engine::Log::Error("Boss_Monster", "fewer than two places: the monster cannot teleport");
  Invoke("Attack", FIRST_ATTACK_DELAY, [this] { Attack(); });
  Paint(m_Sprites, EnemyColor());
}

// --- Patterns ------------------------------------------------------------------------

void Boss_Monster::Attack() {
  Teleport();
  // Advanced after Teleport, which reads the current index. m_AttackCount has to be 1 to 3: zero
  // would divide by zero, and index 3 would start no pattern, whose end is what schedules the next
  // Attack.
  m_AttackIndex = (m_AttackIndex + 1) % m_AttackCount;
}

void Boss_Monster::Teleport() {
  SetColliders(false);
  FadeSprites(0, HIDE_FADE);
  if (m_AttackIndex == 2) {
    // Hidden until the claws are over.
    Attack_3();
    return;
  }
  const float move = m_Phase_2 ? Engine::Random::Range(PHASE_2_MOVE_MIN, PHASE_2_MOVE_MAX) : Engine::Random::Range(MOVE_MIN, MOVE_MAX);
  // The earliest move comes at 1 s, after the 0.4 s or so a pattern takes to place its bullets, so
  // they start around the old place.
  Invoke("MoveToAnotherLocation", move, [this] { MoveToAnotherLocation(); });
  if (m_AttackIndex == 0) StartCoroutine(CO_Attack_1());
  else if (m_AttackIndex == 1) StartCoroutine(CO_Attack_2());
}

void Boss_Monster::MoveToAnotherLocation() {
  const int places = static_cast<int>(m_PlacesToSpawn.size());
  // The loop below draws until the place differs from the current one and would never end with a
  // single place; in that case the monster reappears where it stands.
  if (places >= 2) {
    int index = m_PlaceToSpawnIndex;
    while (index == m_PlaceToSpawnIndex) index = Engine::Random::Range(0, places);
    m_PlaceToSpawnIndex = index;
    if (const Engine::Transform* place = m_PlacesToSpawn[static_cast<size_t>(index)].Get())
      GetTransform().SetPosition(place->Position());
  }
  // Fully visible at 0.8 s (delay plus fade) and solid at 1 s, so the monster can be seen before
  // its colliders count.
  Invoke("EnableVisual", SHOW_DELAY, [this] { EnableVisual(); });
  Invoke("EnableCollider", COLLIDER_DELAY, [this] { EnableCollider(); });
}

void Boss_Monster::EnableVisual() { FadeSprites(1, SHOW_FADE); }

void Boss_Monster::EnableCollider() { SetColliders(true); }

void Boss_Monster::PlaceBullet(float angle, int index, float launchDelay) {
  if (!PoolManager::Instance) return;
  Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_BOSS_MONSTER);
  if (!o) return;
  Engine::Transform& monster = GetTransform();
  Engine::Transform& t = o->GetTransform();
  const float radians = angle / MonsterParts::DEGREES;
  const glm::vec3 from = monster.Position();
  // One unit out from the centre; the push below then leaves even bullets 2.5 units out and odd
  // ones 3.5, in two staggered rows.
  t.SetPosition(from + glm::vec3(std::cos(radians), std::sin(radians), 0));
  const glm::vec3 out = t.Position() - from;
  const float length = glm::length(out);
  t.SetUp(length < MonsterParts::CLOSE ? glm::vec3(0) : out / length);
  t.SetPosition(t.Position() + t.Up() * (index % 2 == 1 ? ODD_BULLET_PUSH : EVEN_BULLET_PUSH));
  if (auto* bullet = o->GetComponent<BulletMonsterBoss>()) bullet->Launch(launchDelay, nullptr, &monster);
}

Engine::Routine Boss_Monster::CO_Attack_1() {
  const glm::vec3 from = GetTransform().Position();
  // Without a player the fan aims at the monster's own position: atan2(0, 0) is 0, so it centres
  // on the right.
  const glm::vec3 ship = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->GetTransform().Position() : from;
  const float aim = std::atan2(ship.y - from.y, ship.x - from.x) * MonsterParts::DEGREES;
  const float offset = m_Phase_2 ? PHASE_2_FAN_OFFSET : FAN_OFFSET;
  const int count = m_Phase_2 ? PHASE_2_FAN_COUNT : FAN_COUNT;
  const float step = m_Phase_2 ? PHASE_2_FAN_STEP : FAN_STEP;
  for (int i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(count);
    // The angles around the aim run from -50 to +45 degrees in steps of 5, or in the second phase
    // from -180 to +171 in steps of 9, so no angle is used twice. The launch delay shrinks by the
    // time already waited: bullet 10 of the first fan, placed at 0.2 s with 0.8 s to go, leaves
    // with the others about 1 s after the start.
    PlaceBullet(aim + offset - share * offset * 2, i, BULLET_LAUNCH_DELAY - step * static_cast<float>(i));
    MonsterParts::Shake(step, step * 10);
    co_await Engine::WaitForSeconds(step);
  }
  Invoke("Attack", NEXT_ATTACK_DELAY, [this] { Attack(); });
}

void Boss_Monster::PlaceRing(float offset) {
  // A ring's bullets appear together, so here the shrinking delay makes them leave in turn, the
  // last first: bullet 11 after 0.78 s, bullet 0 after 1 s.
  for (int i = 0; i < RING_BULLETS; ++i)
    PlaceBullet(static_cast<float>(i) * RING_SPACING + offset, i, BULLET_LAUNCH_DELAY - RING_LAUNCH_STEP * static_cast<float>(i));
}

Engine::Routine Boss_Monster::CO_Attack_2() {
  for (int ring = 0; ring < RINGS; ++ring) {
    if (ring > 0) co_await Engine::WaitForSeconds(RING_INTERVAL);
    // Rings stand at 0, 15 and 30 degrees. The third reuses the first's angles shifted by one
    // index, so odd falls on even and the bullets sit 1 unit apart.
    PlaceRing(RING_TURN * static_cast<float>(ring));
  }
  Invoke("Attack", NEXT_ATTACK_DELAY, [this] { Attack(); });
}

void Boss_Monster::Attack_3() {
  if (m_PlacesToSpawnClaw_L.empty() || m_PlacesToSpawnClaw_R.empty()) {
    Engine::Log::Error("Boss_Monster", "no claw places on one side: the claws are skipped");
    // Keeps the cycle going: Teleport has hidden the monster and scheduled nothing to bring it
    // back.
    Invoke("MoveToAnotherLocation", 0, [this] { MoveToAnotherLocation(); });
    Invoke("Attack", NEXT_ATTACK_AFTER_CLAWS, [this] { Attack(); });
    return;
  }
  const Engine::Ref<Engine::Transform>& left = MonsterParts::RandomPlace(m_PlacesToSpawnClaw_L);
  const Engine::Ref<Engine::Transform>& right = MonsterParts::RandomPlace(m_PlacesToSpawnClaw_R);
  StartCoroutine(Co_Attack_3(left, right));
}

// Takes the places by value: the copies last through the waits, whereas the references in Attack_3
// point into the lists.
Engine::Routine Boss_Monster::Co_Attack_3(Engine::Ref<Engine::Transform> left, Engine::Ref<Engine::Transform> right) {
  co_await Engine::WaitForSeconds(Engine::Random::Range(CLAW_WAIT_MIN, CLAW_WAIT_MAX));
  SpawnClaw(left, CLAW_ANGLE);
  co_await Engine::WaitForSeconds(Engine::Random::Range(CLAW_WAIT_MIN, CLAW_WAIT_MAX));
  SpawnClaw(right, -CLAW_ANGLE);
  if (m_Phase_2) {
    co_await Engine::WaitForSeconds(PHASE_2_CLAWS_GAP);
    SpawnClaw(left, CLAW_ANGLE);
    co_await Engine::WaitForSeconds(PHASE_2_CLAW_PAIR_GAP);
    SpawnClaw(right, -CLAW_ANGLE);
  }
  co_await Engine::WaitForSeconds(CLAWS_DURATION);
  MoveToAnotherLocation();
  // The colliders return 1 s after the move, which leaves about 1 s to hit the monster before it
  // vanishes again.
  Invoke("Attack", NEXT_ATTACK_AFTER_CLAWS, [this] { Attack(); });
}

void Boss_Monster::SpawnClaw(const Engine::Ref<Engine::Transform>& place, float angle) {
  const Engine::Transform* at = place.Get();
  if (!at || !m_ClawPrefab) return;
  // Not the monster's child: a claw sweeps on through the monster's teleports and death. It
  // belongs to the fight's group, so it goes with the group when the run ends or is left.
  Engine::Transform* group = GetTransform().Parent() ? GetTransform().Parent()->Parent() : nullptr;
  GetScene().Instantiate(m_ClawPrefab, at->Position(), glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)), group);
}

// --- Hits and phases -----------------------------------------------------------------

void Boss_Monster::TakeDamage(int damage) {
  // Area blasts call this once per collider they reach: a dead monster dies only once.
  if (m_LifePoints <= 0) return;
  AudioManager::Play(AudioEvents::Hit, false, Engine::Random::Range(0.9f, 1.1f));
  m_LifePoints -= damage;
  FlashHit(m_Sprites);
  if (m_LifePoints <= PHASE_2_LIFE) {
    // Comes before the death test, so a hit from 40 to -5 starts the second phase and kills at
    // once; the burst in Death then cancels the calls scheduled here.
    if (!m_Phase_2) StartSecondPhase();
    if (m_LifePoints <= 0) {
      DestroyEffect();
      Death();
      return;
    }
  }
  ShowHitEffect();
}

void Boss_Monster::ResetColor() { Paint(m_Sprites, m_DefaultColor); }

void Boss_Monster::StartSecondPhase() {
  m_Phase_2 = true;
  if (Engine::GameObject* o = m_SecondPhaseObject.Get()) o->SetActive(true);
  CancelInvoke();
  // Needed as well as CancelInvoke: a coroutine left running would end by scheduling its own
  // Attack, and two cycles would overlap. m_AttackIndex is kept, so the next pattern in turn
  // follows.
  StopAllCoroutines();
  // Cancelling everything also dropped the title's fade when the monster gets here within
  // its first seconds; the banner fades now instead.
  DisableTitle();
  SetColliders(false);
  Engine::Transform& t = GetTransform();
  Engine::DOShakePosition(t, RAGE_SHAKE_DURATION, RAGE_SHAKE_STRENGTH, RAGE_SHAKE_VIBRATO, RAGE_SHAKE_RANDOMNESS, false, true);
  const Engine::Color enemy = EnemyColor();
  for (const auto& ref : m_Sprites) {
    Engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) continue;
    sprite->SetColor(Engine::Color::white);
    Engine::DOColor(*sprite, enemy, RAGE_COLOR).SetDelay(RAGE_COLOR_DELAY);
  }
  // The colliders return as the colour tween ends (1 + 0.3 s), and the next attack comes at 3.5 s:
  // about 2.2 s in which the monster can be hit.
  Invoke("EnableCollider", RAGE_COLLIDER_DELAY, [this] { EnableCollider(); });
  MonsterParts::Shake(APPEAR_SHAKE_DURATION, APPEAR_SHAKE_STRENGTH);
  AudioManager::Play(AudioEvents::Roar);
  Invoke("Attack", RAGE_ATTACK_DELAY, [this] { Attack(); });
}

void Boss_Monster::Death() {
  DeathBurst(glm::quat(1, 0, 0, 0));
  // The burst cancelled the calls the end sequence had just scheduled (the scene's removal
  // of the monster 3.6 s later is no call of its own and stands).
  if (EnemyManager::Instance && EnemyManager::Instance->WaveIndex() == FINAL_WAVE) {
    // The return below keeps the final wave from also reporting a kill; without an EnemyManager
    // the kill is reported instead.
    Invoke("Win", WIN_DELAY, [this] { Win(); });
    if (Library::Instance) Library::Instance->Immortal = true;
    return;
  }
  Invoke("EnemyKilled", KILL_REPORT_DELAY, [this] { EnemyKilled(); });
}

void Boss_Monster::SetColliders(bool enabled) {
  for (const auto& ref : m_Colliders)
    if (Engine::Collider2D* collider = ref.Get()) collider->SetEnabled(enabled);
}

void Boss_Monster::FadeSprites(float alpha, float duration) {
  for (const auto& ref : m_Sprites)
    if (Engine::SpriteRenderer* sprite = ref.Get()) Engine::DOFade(*sprite, alpha, duration);
}

}  // namespace Vorlaine::Shooter
