#pragma once
// The names a ship record may give its overwhelm skill: the five skills and the legacy
// holder that cycles through them, each under its class's name (the holder's class keeps
// the "OverheatSkill_" prefix it has always had).
#include <array>
#include <string_view>

namespace Vorlaine::Shooter {

inline constexpr std::array<std::string_view, 6> OVERWHELM_SKILL_NAMES = {
    "OverwhelmSkill_BlazeTrail", "OverwhelmSkill_Copycat",   "OverwhelmSkill_Firework",
    "OverwhelmSkill_LightSpeed", "OverwhelmSkill_SuperNova", "OverheatSkill_Legacy",
};

}  // namespace Vorlaine::Shooter
