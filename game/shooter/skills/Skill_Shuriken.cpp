/*
 * Starts a timer when the ship overheats and, if the state outlasts DELAY, spawns the holder of a
 * shuriken ring. The end of the state cancels only a pending timer here; a ring already out
 * removes itself.
 */
#include "game/shooter/skills/Skill_Shuriken.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/ShurikenCreator.h"

namespace Vorlaine::Shooter::Skills {

void Skill_Shuriken::Subscribe() {
  PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (!ship) return;
  SubscribeTo(ship->OnOverHeat, [this] { Trigger(); });
  // Left pending, the ring would appear after the state and stay through the menus.
  SubscribeTo(ship->OnEndOverHeat, [this] { CancelInvoke("_Trigger"); });
}

void Skill_Shuriken::Trigger() { Invoke("_Trigger", DELAY, [this] { _Trigger(); }); }

void Skill_Shuriken::_Trigger() {
  m_ShurikenToCreate = Whole(LevelValue());
  if (!m_ShurikenCreator) return;
  Engine::GameObject& creator = GetScene().Instantiate(m_ShurikenCreator);
  // The ring follows the skill's own transform, so it also goes once the skill is destroyed.
  if (auto* ring = creator.GetComponent<ShurikenCreator>()) ring->Initialize(m_ShurikenToCreate, GetTransform());
}

}  // namespace Vorlaine::Shooter::Skills
