#pragma once
// The skill components a skill asset may name as its SkillKind: the twelve skills with an
// effect and the placeholder.
#include <array>
#include <string_view>

namespace Vorlaine::Shooter::Skills {

inline constexpr std::array<std::string_view, 13> SKILL_KINDS = {
    "Skill_IncreaseShootRate", "Skill_ImmortalDelay",    "Skill_FreeDash",
    "Skill_GuardianAngel",     "Skill_LifeDrop",         "Skill_BountyHunter",
    "Skill_BulletsAfterDash",  "Skill_DamageAfterDash",  "Skill_DashExplosion",
    "Skill_Kamikaze",          "Skill_Shuriken",         "Skill_DoubleDamageOnOverheat",
    "Skill_Placeholder",
};

}  // namespace Vorlaine::Shooter::Skills
