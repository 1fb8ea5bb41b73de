/*
 * Rebuilds the ship's skill objects from DefaultSkills: it settles the parent, destroys the
 * children found there, then instantiates one template per entry and hands the component its data
 * and ID.
 */
#include "game/shooter/skills/SkillManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/BaseSkill.h"

namespace Vorlaine::Shooter::Skills {

void SkillManager::GetSkills(Engine::Transform* parent) {
  if (!parent) parent = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->SkillsParent() : nullptr;
  if (!parent) {
    Engine::Log::Warning("SkillManager", "no skills parent: the ship has no skills this run");
    return;
  }
  Engine::Scene& scene = GetScene();
  // The old skills unsubscribe when their destruction completes at the end of the frame.
  const auto& children = parent->Children();
  // Runs before the new skills are added, so only the old ones are destroyed. Counting down keeps
  // the remaining indexes valid even if a child leaves the list.
  for (size_t i = children.size(); i-- > 0;) scene.Destroy(children[i]->GetGameObject());
  for (const BaseSkillData& data : DefaultSkills) {
    if (!data.Skill) {
      Engine::Log::Warning("SkillManager", "skill {} ('{}') has no skill template; skipped", data.SkillID, data.SkillName);
      continue;
    }
    Engine::GameObject& skill = scene.Instantiate(data.Skill, parent->Position(), parent->Rotation(), parent);
    if (auto* component = skill.GetComponent<BaseSkill>()) {
      // This points into DefaultSkills itself, so it holds only until that vector is reallocated
      // or its entries are removed.
      component->SetData(&data);
      component->SetID(data.SkillID);
    } else {
      Engine::Log::Warning("SkillManager", "skill template '{}' carries no skill component", data.Skill.Name());
    }
  }
}

}  // namespace Vorlaine::Shooter::Skills
