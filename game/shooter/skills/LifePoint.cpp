/*
 * Takes the pick-up through two phases told apart by m_Collected: a distance check each frame
 * until the ship is near, then a flight that ends in Heal. The flag is not cleared here, so a ship
 * that pulls away again is still followed. Both ways out, Behave and Heal, disconnect the state
 * subscription before destroying the object.
 */
#include "game/shooter/skills/LifePoint.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::Skills {

using Core::GameManager;
using Core::State;

void LifePoint::Start() {
  if (Engine::SpriteRenderer* sprite = m_SpriteRenderer.Get(); sprite && DAManager::Instance)
    sprite->SetColor(DAManager::Instance->FirstColor);
  Engine::Transform& t = GetTransform();
  // Read before the next line zeroes the scale, because it is the value the tween grows back to.
  const glm::vec3 authored = t.LocalScale();
  t.SetLocalScale(glm::vec3(0));
  Engine::DOScale(t, authored, APPEAR_DURATION).SetEase(Engine::Ease::InOutBack);
  if (GameManager::Instance) m_StateSubscription = GameManager::Instance->OnStateChanged.Subscribe([this](State s) { Behave(s); });
}

void LifePoint::OnDestroy() { m_StateSubscription.Disconnect(); }

void LifePoint::Behave(State state) {
  if (state != State::MENU && state != State::RESULT) return;
  m_StateSubscription.Disconnect();
  GetScene().Destroy(GetGameObject());
}

void LifePoint::Update() {
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (!ship || ship->LifePoints() <= 0) return;
  Engine::Transform& t = GetTransform();
  const glm::vec3 toShip = ship->GetTransform().Position() - t.Position();
  const float distance = glm::length(toShip);
  if (!m_Collected) {
    m_Collected = distance < m_GrabDistance;
    return;
  }
  // The cap keeps the pick-up from overshooting: a 0.02 s frame allows 0.3 units, but with 0.1
  // left it moves 0.1.
  const float step = std::min(FLY_SPEED * Engine::Time::DeltaTime(), distance);
  // At distance 0 the division would give no valid direction, so the move is skipped.
  if (distance > 0) t.SetPosition(t.Position() + toShip / distance * step);
  if (glm::length(ship->GetTransform().Position() - t.Position()) < HEAL_DISTANCE) Heal();
}

void LifePoint::Heal() {
  m_StateSubscription.Disconnect();
  if (PlayerBehaviour::Instance) PlayerBehaviour::Instance->Heal();
  GetScene().Destroy(GetGameObject());
}

}  // namespace Vorlaine::Shooter::Skills
