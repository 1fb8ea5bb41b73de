/*
 * Fills the clone with passive skills at Start, then copies the ship's pose each LateUpdate,
 * shifted by m_Offset.
 */
#include "game/shooter/player/overwhelm/CopyCatBehaviour.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/BaseSkill.h"
#include "game/shooter/skills/SkillManager.h"

namespace Vorlaine::Shooter {

void CopyCatBehaviour::Start() {
  Engine::Transform* parent = m_SkillParent.Get();
  if (!parent || !Skills::SkillManager::Instance) return;
  // Must come before the search below, which collects the skills that now sit under the parent.
  Skills::SkillManager::Instance->GetSkills(parent);
  std::vector<Skills::BaseSkill*> skills;
  parent->GetGameObject().GetComponentsInChildren(skills, true);
  for (Skills::BaseSkill* skill : skills) skill->Trigger();
}

void CopyCatBehaviour::LateUpdate() {
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  if (!ship) return;
  Engine::Transform& t = GetTransform();
  // The offset is not rotated: (1, 0, 0) stays on the right while the ship turns.
  t.SetPosition(ship->GetTransform().Position() + m_Offset);
  t.SetRotation(ship->GetTransform().Rotation());
}

}  // namespace Vorlaine::Shooter
