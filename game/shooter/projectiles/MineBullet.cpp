/*
 * Flies a mine that brakes, blinks and blasts its surroundings. Update slows and moves it, then
 * looks for an enemy in range; the first one found starts Detonate, whose timer calls
 * DestroyEffect 0.2 s later. The life timer, the bounds and the menu state reach DestroyEffect
 * directly. The blast damage is dealt there, by a fresh query at the mine's last position, so
 * whatever set the mine off may have left by then. m_HasExplode lets the animation start once per
 * flight, while m_Alive lets the ending run once.
 */
#include "game/shooter/projectiles/MineBullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/projectiles/Damageable.h"

namespace Vorlaine::Shooter {

namespace {
// Enough for a crowded blast; a blast reaching more than this hurts the first ones found.
constexpr size_t MINE_QUERY_CAPACITY = 64;
}  // namespace

void MineBullet::OnEnable() {
  if (!PaletteReady()) return;
  const DAManager& palette = *DAManager::Instance;
  m_HasExplode = false;
  m_CurrentSpeed = m_Speed;
  m_Alive = true;
  // Each flight blinks from the start.
  m_Counter = 1;
  m_CurrentColorIndex = 0;

  if (Engine::Transform* blast = m_Visualization.Get()) {
    // Ends any tween left from the previous flight first, as it would go on scaling the blast
    // after the reset to 0.
    Engine::DOKill(*blast);
    blast->SetLocalScale(glm::vec3(0));
  }
  if (Engine::SpriteRenderer* disc = m_SpriteDisc.Get()) Engine::DOKill(*disc);
  ColorDisc(palette.FirstColor);
  if (Engine::SpriteRenderer* sprite = m_Visual.Get()) {
    Engine::DOKill(*sprite);
    Engine::DOKill(sprite->GetTransform());
    sprite->SetColor(palette.FirstColor);
    sprite->GetTransform().SetLocalScale(glm::vec3(SPRITE_SCALE));
  }

  const bool superShot = SuperShotActive();
  m_Damage = superShot ? 6 : 3;
  if (superShot) ColorDisc(palette.ThirdColor);
  const Engine::Color paletteColor = superShot ? palette.ThirdColor : palette.FirstColor;
  Invoke("SettleVisual", SETTLE_DELAY, [this, paletteColor] {
    if (Engine::SpriteRenderer* sprite = m_Visual.Get()) sprite->SetColor(paletteColor);
  });
  // Index 0 is the flight colour, so the first blink turns the sprite white.
  m_Colors.assign({paletteColor, Engine::Color::white});
  ScheduleEndOfLife();
}

void MineBullet::ColorDisc(const Engine::Color& color) {
  if (Engine::SpriteRenderer* disc = m_SpriteDisc.Get()) disc->SetColor(Engine::Color(color.r, color.g, color.b, DISC_ALPHA));
}

void MineBullet::Update() {
  if (!m_Alive) return;
  const float dt = Engine::Time::DeltaTime();
  // The floor of 0 stops the mine instead of letting it fly backwards; where the curve gives 1,
  // the default speed of 20 is used up in 2 s.
  m_CurrentSpeed = std::max(0.0f, m_CurrentSpeed - dt * m_DecrementSpeedPerSecond * m_MovementCurve.Evaluate(dt));
  Fly(m_CurrentSpeed);
  Blink();
  ClampPosition();
  // ClampPosition may just have ended the mine, hence the second look at m_Alive.
  if (m_Alive && m_DestroyDelay >= ARMING_LIFETIME && !m_HasExplode && EnemyInRange()) {
    m_HasExplode = true;
    Detonate();
  }
}

void MineBullet::Blink() {
  // Runs from 1 to 0 in m_ChangeColorInterval seconds: at 0.2 s, a 0.02 s frame takes off 0.1,
  // giving a blink about every 10 frames.
  m_Counter -= Engine::Time::DeltaTime() / m_ChangeColorInterval;
  if (m_Counter > 0 || m_Colors.empty()) return;
  m_CurrentColorIndex = (m_CurrentColorIndex + 1) % static_cast<int>(m_Colors.size());
  if (Engine::SpriteRenderer* sprite = m_Visual.Get()) {
    sprite->SetColor(m_Colors[static_cast<size_t>(m_CurrentColorIndex)]);
    Engine::Transform& t = sprite->GetTransform();
    Engine::DOScale(t, BLINK_SCALE, BLINK_STEP).SetEase(Engine::Ease::OutBack);
    // The delay lets the growing tween finish first; both together last 0.2 s.
    Engine::DOScale(t, SPRITE_SCALE, BLINK_STEP).SetDelay(BLINK_STEP).SetEase(Engine::Ease::OutBack);
  }
  m_Counter = 1;
}

bool MineBullet::EnemyInRange() const {
  std::array<Engine::Collider2D*, MINE_QUERY_CAPACITY> found{};
  const int count = Engine::Physics2D::OverlapCircleAll(glm::vec2(GetTransform().Position()), m_ExplosionRadius, found);
  for (int i = 0; i < count; ++i)
    if (found[i]->CompareTag("Enemy")) return true;
  return false;
}

void MineBullet::Detonate() {
  if (Engine::Transform* blast = m_Visualization.Get())
    Engine::DOScale(*blast, m_VisualizationSizeToReach, DETONATION_DURATION);
  const Engine::Color first = DAManager::Instance ? DAManager::Instance->FirstColor : Engine::Color::white;
  ColorDisc(Engine::Color::white);
  // The disc is white at 0 s, first colour at 0.05, white at 0.10 and first colour at 0.15, before
  // the end at 0.2.
  Invoke("FlashDisc", 0.05f, [this, first] { ColorDisc(first); });
  Invoke("FlashDisc", 0.10f, [this] { ColorDisc(Engine::Color::white); });
  Invoke("FlashDisc", 0.15f, [this, first] { ColorDisc(first); });
  Invoke("DestroyEffect", DETONATION_DURATION, [this] { DestroyEffect(); });
}

void MineBullet::DestroyEffect() {
  if (!m_Alive) return;
  // Cleared before any damage is dealt, so a target that answers by calling DestroyEffect on this
  // mine cannot start a second blast.
  m_Alive = false;
  BlastTargets();
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (ship && ship->IsOnOverHeat()) ReleaseRing();
  End(PoolType::FX_PLAYER_BULLET_MOLE, PoolType::BULLET_MINE);
}

void MineBullet::BlastTargets() {
  std::array<Engine::Collider2D*, MINE_QUERY_CAPACITY> hit{};
  const int count = Engine::Physics2D::OverlapCircleAll(glm::vec2(GetTransform().Position()), m_ExplosionRadius, hit);
  for (int i = 0; i < count; ++i) {
    Engine::Collider2D& c = *hit[i];
    // An earlier victim's death may have taken this one out of play.
    if (!c.IsActiveAndEnabled() || !c.CompareTag("Enemy")) continue;
    Engine::GameObject& target = c.GetGameObject();
    if (auto* enemy = target.GetComponent<IDamageable>()) enemy->TakeDamage(GetTransform(), m_Damage);
    if (auto* boss = target.GetComponent<IBossDamageable>()) boss->TakeDamage(m_Damage);
  }
}

void MineBullet::ReleaseRing() {
  Module::Pooling::PoolManager* pools = Module::Pooling::PoolManager::Instance;
  if (!pools) return;
  const glm::vec3 center = GetTransform().Position();
  for (int i = 0; i < m_OverheatBulletCount; ++i) {
    Engine::GameObject* bullet = pools->PoolTake(PoolType::BULLET_DEFAULT);
    if (!bullet) continue;
    bullet->GetTransform().SetPosition(center);
    // Spreads the ring evenly: with 10 bullets, i = 1 gives 36 degrees, a direction of about
    // (0.81, 0.59). A count of 0 skips the loop, so nothing is divided by 0.
    const float theta = glm::radians(360.0f / static_cast<float>(m_OverheatBulletCount) * static_cast<float>(i));
    if (auto* behaviour = bullet->GetComponent<BulletBehaviour>())
      behaviour->m_Direction = {std::cos(theta), std::sin(theta), 0};
  }
}

}  // namespace Vorlaine::Shooter
