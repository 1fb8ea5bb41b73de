/*
 * Builds a salvo from pooled bullets: each starts at the gun with no size, grows, takes the enemy
 * colour and is handed its spawn point and launch time. The gun's spin and the bullets' timings
 * start together, so changing one duration shifts it against the others.
 */
#include "game/shooter/enemies/ProjectileCreator.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyBullet.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;

void ProjectileCreator::InitializeShoot() {
  Engine::Transform& gun = GetTransform();
  // 720 degrees ends where it began, so the turn needs the mode that does not take the shortest
  // way.
  Engine::DORotate(gun, {0, 0, SPIN_DEGREES}, SPIN_DURATION, Engine::RotateMode::FastBeyond360);
  if (!PoolManager::Instance) return;
  const Engine::Color enemyColor = DAManager::Instance ? DAManager::Instance->SecondColor : Engine::Color::white;
  for (size_t i = 0; i < m_PlaceToSpawnBullets.size(); ++i) {
    Engine::GameObject* o = PoolManager::Instance->PoolTake(PoolType::BULLET_ENEMY);
    // An empty take ends the salvo early; bullets already set up keep their launch.
    if (!o) return;
    Engine::SpriteRenderer* sprite = o->GetComponentInChildren<Engine::SpriteRenderer>();
    if (sprite) sprite->SetColor(Engine::Color::white);
    Engine::Transform& t = o->GetTransform();
    t.SetPosition(gun.Position());
    t.SetLocalScale(glm::vec3(0));
    Engine::DOScale(t, 1.0f, GROW_DURATION).SetEase(Engine::Ease::OutBack);
    // White while growing, then tinted from 0.3 s to 1 s, before the first launch at 2 s.
    if (sprite) Engine::DOColor(*sprite, enemyColor, COLOR_DURATION).SetDelay(GROW_DURATION);
    if (auto* bullet = o->GetComponent<EnemyBullet>())
      bullet->Launch(FIRST_LAUNCH + static_cast<float>(i), m_Enemy.Get(), m_PlaceToSpawnBullets[i].Get());
    if (auto* ps = o->GetComponentInChildren<Engine::ParticleSystem>()) ps->Main().startColor = enemyColor;
  }
}

}  // namespace Vorlaine::Shooter
