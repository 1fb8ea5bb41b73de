#pragma once
// The achievements players see: every identifier the store platform knows, in the order the
// list screen shows them, and the rule numbers behind the ones the hooks count towards.
//
// Which boss is which identifier: the five bosses in the order the Legend meets them.
//   BOSS_1 Knight (Vanilla's boss), BOSS_2 Monster (Mole), BOSS_3 Ursin (War Machine),
//   BOSS_4 Worm (Drifter), BOSS_5 Eye (Shinobi); winning with the Legend beats all five.
// FAST_n: a run won with ship n - 1 within that ship's TimeToGetFastAchievement seconds.
// BEST_RANK: a final rank of S; BAD_RANK: a final rank of D.
// KILL_*: the counts below, since the game was started. OVERHEAT: the first overwhelm state.
// QUICK_AND_DIRTY: time grade S with damage grade D. NO_OVERHEAT: a won run without the
// overwhelm state. NEVER_GIVE_UP: a won run after LOSSES_BEFORE_WIN lost runs in a row.
// UNLOCK_n: ship n becomes available (bought, or the five bosses for ship 5).
// S_EVERYWHERE: an S best rank on every ship. SKILL_MAX: every skill at level 5.
#include <array>
#include <string_view>

namespace Vorlaine::Shooter::Achievements {

inline constexpr std::array<std::string_view, 28> IDENTIFIERS = {
    "TUTORIAL_END",    "OVERHEAT",        "KILL_FOLLOWER", "KILL_PROTECTOR", "KILL_SHOOTER", "BOSS_1_DEFEATED",
    "BOSS_2_DEFEATED", "BOSS_3_DEFEATED", "BOSS_4_DEFEATED", "BOSS_5_DEFEATED", "FAST_1",     "FAST_2",
    "FAST_3",          "FAST_4",          "FAST_5",        "FAST_6",         "BEST_RANK",    "BAD_RANK",
    "QUICK_AND_DIRTY", "NO_OVERHEAT",     "NEVER_GIVE_UP", "UNLOCK_1",       "UNLOCK_2",     "UNLOCK_3",
    "UNLOCK_4",        "UNLOCK_5",        "S_EVERYWHERE",  "SKILL_MAX"};

inline constexpr int FOLLOWERS_TO_KILL = 150;
inline constexpr int PROTECTORS_TO_KILL = 40;
inline constexpr int SHOOTERS_TO_KILL = 60;
inline constexpr int LOSSES_BEFORE_WIN = 3;

// The boss identifiers (1 to 5) a won run with ship `shipIndex` beats.
std::array<bool, 6> BossesBeatenBy(int shipIndex);

// The rule's number where its description names one ("{count}"), else 0.
int RuleCount(std::string_view identifier);

}  // namespace Vorlaine::Shooter::Achievements
