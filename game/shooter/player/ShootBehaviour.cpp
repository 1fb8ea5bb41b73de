/*
 * Turns input events and the ship's state into shots, heat and the overheat state. Start connects
 * the events; Update then aims the visor, advances the cooldown, tries a shot along the visor's up
 * axis and drains the gauge, in that order. The gauge itself, m_OverwhelmCounter, lives on
 * PlayerBehaviour, while m_Overwhelm here marks that the gun is locked. OverheatEffect sets the
 * lock, and either the drained gauge or leaving for the menu or result screen clears it and raises
 * OnEndOverHeat.
 */
#include "game/shooter/player/ShootBehaviour.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimeManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Shooter {

using Core::GameManager;
using Core::State;
using Module::Audio::AudioManager;
using Module::Pooling::PoolManager;
using Shooter2D::AudioEvents;

void ShootBehaviour::Start() {
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  if (InputManager::Instance) {
    Listen(InputManager::Instance->OnShoot, [this](bool canShoot) { CheckIfCanShoot(canShoot); });
    Listen(InputManager::Instance->OnInputChange, [this](const std::string& scheme) { UpdateActionChange(scheme); });
  }
  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnFirstOverheatEnd, [this] { OverheatEffect(); });
}

void ShootBehaviour::SetVisorVisible(bool visible) {
  if (Engine::SpriteRenderer* visor = m_Visor.Get()) visor->SetEnabled(visible);
}

void ShootBehaviour::Behave(State state) {
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (state == State::MENU || state == State::RESULT) {
    if (ship) ship->m_OverwhelmCounter = 0;
    SetVisorVisible(false);
    m_Overwhelm = false;
    // Raised even if no overheat was running, so listeners must accept an end without a start.
    if (ship) ship->OnEndOverHeat.Raise();
  } else if (state == State::INGAME && GameManager::Instance->PreviousState != State::PAUSE) {
    if (Engine::SpriteRenderer* visor = m_Visor.Get())
      visor->SetColor((DAManager::Instance ? DAManager::Instance->FirstColor : Engine::Color::white).WithAlpha(0.4f));
  }
}

void ShootBehaviour::Update() {
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  const GameManager* game = GameManager::Instance;
  const bool inPlay = game && (game->CurrentState == State::INGAME || game->CurrentState == State::TUTORIAL);
  // Shoot dereferences the ship and the game manager without checks and relies on this guard.
  // Cooldown and gauge also stand still while it returns.
  if (!inPlay || !ship || ship->m_LifePoints == 0) {
    SetVisorVisible(false);
    return;
  }
  VisorRotation();
  const float shootRate = Skills::Library::Instance ? Skills::Library::Instance->ShootRate : 0.0f;
  // The skill bonus speeds up the clock instead of shortening the cooldown: with ShootRate 0.5, a
  // 0.2 s cooldown is over after about 0.133 s.
  m_ShootCounter += Engine::Time::DeltaTime() * (1 + shootRate);
  CheckShoot();
  // A full gauge of 1 empties in m_OverwhelmWaitingTime seconds, so a value of 2 drains 0.5 a
  // second.
  ship->m_OverwhelmCounter -= Engine::Time::DeltaTime() / m_OverwhelmWaitingTime;
  if (ship->m_OverwhelmCounter < 0) {
    ship->m_OverwhelmCounter = 0;
    // An idle gauge dips below 0 whenever time advances; the flag makes the end event fire once
    // per overheat.
    if (m_Overwhelm) {
      m_Overwhelm = false;
      if (Engine::SpriteRenderer* visor = m_Visor.Get()) Engine::DOFade(*visor, 1.0f, 0.1f);
      ship->OnEndOverHeat.Raise();
    }
  }
}

void ShootBehaviour::VisorRotation() {
  SetVisorVisible(true);
  Engine::SpriteRenderer* visorRenderer = m_Visor.Get();
  if (!visorRenderer || !InputManager::Instance) return;
  Engine::Transform& visor = visorRenderer->GetTransform();
  const glm::vec2 aim = InputManager::Instance->Aim;
  if (glm::length(aim) > 1e-5f) {
    const glm::vec3 origin = GetTransform().Position();
    const Engine::RaycastHit2D hit = Engine::Physics2D::Raycast(origin, aim, AIM_LOCK_DISTANCE, AIM_LOCK_MASK);
    if (hit) {
      // Aim lock: the visor points at the target in the aim line.
      const glm::vec3 toTarget = hit.collider->GetTransform().Position() - origin;
      const glm::vec3 up = glm::length(toTarget) < 1e-5f ? glm::vec3(0) : glm::normalize(toTarget);
      visor.SetUp(up);
    } else {
      // atan2 measures from the x axis, but the visor points with its up axis, hence the 90: aim
      // (1, 0) gives -90.
      visor.SetEulerAngles({0, 0, glm::degrees(std::atan2(aim.y, aim.x)) - 90});
    }
    m_PreviousRotation = visor.EulerAngles();
  } else {
    // A released stick keeps the last aim, and CheckShoot still fires along it.
    visor.SetEulerAngles(m_PreviousRotation);
  }
}

void ShootBehaviour::CheckShoot() {
  if (!m_IsShooting || m_ShootCounter < m_ShootCooldown || m_Overwhelm) return;
  // Time beyond the cooldown is dropped, so a long rest allows one immediate shot, not a burst.
  m_ShootCounter = 0;
  if (Engine::SpriteRenderer* visor = m_Visor.Get()) Shoot(visor->GetTransform().Up());
}

void ShootBehaviour::Shoot(glm::vec3 direction) {
  AudioManager::Play(m_BulletSound, false, Engine::Random::Range(0.9f, 1.1f));
  if (Shaker::Instance) Shaker::Instance->Shake(m_ShakeDuration, m_ShakeStrength);
  if (PoolManager::Instance && !m_ShootingTransform.empty()) {
    Engine::GameObject* bullet = PoolManager::Instance->PoolTake(m_BulletType);
    const Engine::Transform* muzzle = m_ShootingTransform[m_Index % m_ShootingTransform.size()].Get();
    if (bullet) {
      Engine::Transform& t = bullet->GetTransform();
      if (muzzle) t.SetPosition(muzzle->Position());
      if (auto* behaviour = bullet->GetComponent<BulletBehaviour>()) behaviour->m_Direction = {direction.x, direction.y, 0};
      t.SetEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
    }
    // Advances even when the pool gave no bullet; with two muzzles the shots alternate 0, 1, 0.
    m_Index = (m_Index + 1) % static_cast<int>(m_ShootingTransform.size());
  }
  PlayerBehaviour& ship = *PlayerBehaviour::Instance;
  if (GameManager::Instance->CurrentState != State::TUTORIAL) ship.m_OverwhelmCounter += m_OverwhelmPerShoot;
  if (ship.m_OverwhelmCounter >= 1) {
    Core::DataManager* data = Core::DataManager::Instance;
    // The lock is not set on this path; the OnFirstOverheatEnd listener from Start calls
    // OverheatEffect later.
    if (data && !data->Data().FirstOverheat) {
      // The gauge explains itself in frozen time, then raises OnFirstOverheatEnd.
      ship.OnFirstOverheat.Raise();
      ship.OnShoot.Raise();
      if (Core::TimeManager::Instance) Core::TimeManager::Instance->ChangeTimeScale(0);
      return;
    }
    OverheatEffect();
  }
  ship.OnShoot.Raise();
}

void ShootBehaviour::OverheatEffect() {
  if (Engine::SpriteRenderer* visor = m_Visor.Get()) Engine::DOFade(*visor, 0.1f, 0.2f);
  AudioManager::Play(AudioEvents::Overheat);
  if (Shaker::Instance) Shaker::Instance->Shake(0.5f, 1.0f);
  // Set before OnOverHeat is raised, so its listeners already find the gun locked. The gauge is
  // not reset here: its drain times the state.
  m_Overwhelm = true;
  if (m_FX_OverHeat) GetScene().Instantiate(m_FX_OverHeat, GetTransform().Position());
  if (PlayerBehaviour::Instance) PlayerBehaviour::Instance->OnOverHeat.Raise();
}

}  // namespace Vorlaine::Shooter
