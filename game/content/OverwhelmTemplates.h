#pragma once
// The ships' super-skills: one template per overwhelm skill a ship file may name, the
// copycat's clone, the super nova's blast and the legacy holder with the five skills it
// goes through and the burst that announces each.
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Content {

// The overwhelm skill `name` names (a ship's OverheatSkillName); empty when none has it.
Engine::ObjectTemplate OverwhelmSkillTemplate(std::string_view name);
// Gives every ship its overwhelm skill's template; throws SpaceShipDataError naming the ship
// and its OverheatSkillName when no skill has that name.
void AttachOverwhelmSkills(std::vector<Shooter::SpaceShipData>& ships);

// A copycat clone: the flown ship's hull, faint, with its own gun and skills.
Engine::ObjectTemplate CopyCatTemplate();

}  // namespace Vorlaine::Content
