#pragma once
#include "game/shooter/skills/BaseSkillData.h"

namespace Vorlaine::Shooter::Skills {

// The level of `skill` in the save record, read as at most its LevelMax (a record may hold
// more: the stored value is left as it is) and 0 without a record or an entry.
int SavedSkillLevel(const BaseSkillData& skill);
// Whether the record's coins buy the skill's next level now.
bool NextLevelAffordable(const BaseSkillData& skill);

}  // namespace Vorlaine::Shooter::Skills
