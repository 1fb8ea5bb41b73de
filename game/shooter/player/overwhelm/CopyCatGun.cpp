/*
 * Fires a clone's bullets on the ship's trigger, from the clone's own position. Update borrows the
 * ship gun's trigger, cooldown and visor but runs its own m_ShootCounter; Shoot then launches one
 * pooled bullet parallel to the ship's aim. These shots add no heat, and m_Overwhelm is not
 * consulted, so the clone goes on firing while the ship's gun is locked.
 */
#include "game/shooter/player/overwhelm/CopyCatGun.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

void CopyCatGun::Update() {
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  const Core::GameManager* game = Core::GameManager::Instance;
  // INGAME only, unlike the ship's gun, which also fires in the tutorial.
  if (!ship || !ship->m_ShootBehaviour || ship->LifePoints() <= 0 || !game || game->CurrentState != Core::State::INGAME)
    return;
  const ShootBehaviour& gun = *ship->m_ShootBehaviour;
  const float shootRate = Skills::Library::Instance ? Skills::Library::Instance->ShootRate : 0.0f;
  m_ShootCounter += Engine::Time::DeltaTime() * (1 + shootRate);
  const Engine::SpriteRenderer* visor = gun.m_Visor.Get();
  if (!gun.m_IsShooting || m_ShootCounter < gun.m_ShootCooldown || !visor) return;
  m_ShootCounter = 0;
  Shoot(visor->GetTransform().Up());
}

void CopyCatGun::Shoot(const glm::vec3& direction) {
  // Needs the ship and its gun to exist, which Update has checked.
  const ShootBehaviour& gun = *PlayerBehaviour::Instance->m_ShootBehaviour;
  Module::Audio::AudioManager::Play(gun.m_BulletSound, false, Engine::Random::Range(0.9f, 1.1f));
  Module::Pooling::PoolManager* pools = Module::Pooling::PoolManager::Instance;
  Engine::GameObject* bullet = pools ? pools->PoolTake(gun.m_BulletType) : nullptr;
  if (!bullet) return;
  Engine::Transform& t = bullet->GetTransform();
  t.SetPosition(GetTransform().Position());
  if (auto* b = bullet->GetComponent<BulletBehaviour>()) b->m_Direction = {direction.x, direction.y, 0};
  // No quarter turn here, as the bullet flies along its x axis: direction (0, 1) gives 90.
  t.SetEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

}  // namespace Vorlaine::Shooter
