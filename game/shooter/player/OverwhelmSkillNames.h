#pragma once
// The names a ship record may give its overwhelm skill: the five skills and the legacy
// holder that cycles through them, each exactly as its class is named. The holder's class is
// OverheatSkill_Legacy, not OverwhelmSkill_Legacy: a record that names it otherwise is
// refused when loaded rather than left without a skill.
#include <array>
#include <string_view>

namespace Vorlaine::Shooter {

inline constexpr std::array<std::string_view, 6> OVERWHELM_SKILL_NAMES = {
    "OverwhelmSkill_BlazeTrail", "OverwhelmSkill_Copycat",   "OverwhelmSkill_Firework",
    "OverwhelmSkill_LightSpeed", "OverwhelmSkill_SuperNova", "OverheatSkill_Legacy",
};

}  // namespace Vorlaine::Shooter
