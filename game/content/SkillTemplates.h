#pragma once
// The passive skills' objects and effects: one template per skill kind (the component with
// its fields), the blasts of the dash and hit skills and of the super nova (a ring and
// sparks in the palette's ThirdColor), the shuriken ring and the life pick-up.
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/shooter/skills/BaseSkillData.h"

namespace Vorlaine::Content {

// The template carrying the skill component `kind` names (a SkillKind of skills.json); empty
// when no skill has that name.
Engine::ObjectTemplate SkillTemplate(std::string_view kind);
// Gives every skill of `skills` the template of its kind; throws SkillAssetError naming
// `source`, the skill and its kind when a kind has none.
void AttachSkillTemplates(std::vector<Shooter::Skills::BaseSkillData>& skills, std::string_view source);

// A skill blast authored at `radius`: the skills scale theirs to the level's radius from 1.
Engine::ObjectTemplate SkillBlastTemplate(const char* name, float radius);
// The holder of the shuriken ring, at the world origin as the ring expects.
Engine::ObjectTemplate ShurikenCreatorTemplate();
// LifeDropManager::m_LifePrefab: a pulsing cross that flies to the ship.
Engine::ObjectTemplate LifePickUpTemplate();

}  // namespace Vorlaine::Content
