/*
 * Translates between event values and their names through one table indexed by the value.
 */
#include "game/module/audio/AudioEvents.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Vorlaine::Shooter2D {

namespace {
// The position is the value: Dash = 4 is the fifth entry. A new event goes at the matching place
// with AUDIO_EVENTS_COUNT raised; a name left out would not stop the build but shift the later
// ones and leave the last empty.
constexpr std::array<std::string_view, AUDIO_EVENTS_COUNT> NAMES = {
    "None", "Shoot", "Explosion", "Hit", "Dash", "BGM_Vanilla", "WalkmanPlay", "MainMenu", "UI_Select", "UI_Move",
    "Overheat", "CountingText", "GradeApparition", "FinalGradeApparition", "Currency", "CurrencyAppear",
    "UI_Cancel", "UI_Buy", "SuperNova", "BGM_Drifter", "Bullet_Destroyer", "SlowDown", "ResetTime", "Roar",
    "RoarPrediction", "WormDeath", "DashFail", "KnightJump", "Knight_Fall", "Knight_Appear", "Knight_Laugh",
    "BGM_Mole", "EyeLaser", "EyeExplosion", "BGM_WarMachine", "BGM_Shinobi", "Claws_Appear", "Claw_Attack",
    "Heal", "GuardianAngel", "FreeDash", "DashExplosion", "Kamikaze", "Legacy", "BGM_Legend", "Asteroids", "Alarm",
};
}  // namespace

std::string_view ToString(AudioEvents audioEvent) {
  const auto i = static_cast<int32_t>(audioEvent);
  if (i < 0 || i >= AUDIO_EVENTS_COUNT)
    throw std::out_of_range("audioEvent: " + std::to_string(i) + " is not an AudioEvents value");
  return NAMES[size_t(i)];
}

// An exact, case-sensitive match; no match gives nullopt.
std::optional<AudioEvents> AudioEventsFromName(std::string_view name) {
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<AudioEvents>(i);
  return std::nullopt;
}

}  // namespace Vorlaine::Shooter2D
